/*
 * Picks the label that belongs to an exhibit's rarity and writes the name into it; rarity 2, for
 * example, uses child 1.
 */
#include "panels/exhibits/ExhibitNames.h"

#include "config/TreasureTables.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ListRows.h"

void ExhibitNames::Show(const TreasureUpGradeConfigData& exhibit) const {
    if (exhibit.Rare >= 1 && exhibit.Rare <= kRarities) ShowtreasureName(exhibit.Rare - 1, exhibit.TreasureName);
}

void ExhibitNames::ShowtreasureName(int index, const std::string& nametext) const {
    ShowOnlyChild(Object(), index);
    Object().Child(index).Get<Text>().SetText(nametext);
}
