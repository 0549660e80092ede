/*
 * Fills the part that exhibit cards share: sprites chosen by rarity, the name and three figures.
 * ShowExhibit has to run first, because it stores the two pointers that Coins, Influence and
 * IsAtMaximum dereference without a check. ShowFigures takes finished strings, so the caller
 * decides what stands in each place.
 */
#include "panels/exhibits/ExhibitCard.h"

#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "museum/treasure/ExhibitPicture.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/exhibits/ExhibitNames.h"

namespace {

struct RarityLook {
    std::string_view card;
    std::string_view niche;
};

// Any rarity outside 1 to 3 falls back to the plain card.
RarityLook LookOf(int rare) {
    switch (rare) {
        case 1: return {"card_blue", "ui_zhanpinxinxi_di_lan"};
        case 2: return {"card_purple", "ui_zhanpinxinxi_di_zi"};
        case 3: return {"card_orange", "ui_zhanpinxinxi_di_cheng"};
        default: return {"card_plain", ""};
    }
}

}  // namespace

void ExhibitCard::Describe(Bindings<ExhibitCard>& bind) {
    bind.Field("buildingIcon", &ExhibitCard::buildingIcon);
    bind.Field("qualityBg", &ExhibitCard::qualityBg);
    bind.Field("nameList", &ExhibitCard::nameList);
    bind.Field("LevelText", &ExhibitCard::LevelText);
    bind.Field("peroidText", &ExhibitCard::peroidText);
    bind.Field("influenceText", &ExhibitCard::influenceText);
}

void ExhibitCard::ShowtreasureName(int index, const std::string& nametext) const {
    nameList->ShowtreasureName(index, nametext);
}

void ExhibitCard::ShowExhibit(TreasureData& record, const TreasureUpGradeConfigData& row) {
    // Only the addresses are kept, so the record and the row must outlive the card's use of them.
    storeData = &record;
    configData = &row;
    const ResourceManager& resources = ResourceManager::Instance();
    const RarityLook look = LookOf(row.Rare);
    Object().Get<Image>().SetSprite(resources.GetSpriteAtlas(look.card));
    qualityBg->SetSprite(resources.GetSpriteResourceImg(look.niche, ResourceType::AtlasUI));
    buildingIcon->SetSprite(ExhibitPicture(row));
    nameList->Show(row);
}

void ExhibitCard::ShowFigures(const std::string& level, const std::string& coins, const std::string& influence) const {
    LevelText->SetText(level);
    peroidText->SetText(coins);
    influenceText->SetText(influence);
}

int ExhibitCard::Coins() const {
    return TreasureManager::Instance().GetCurrentCoinByLevel(*storeData, *configData);
}

int ExhibitCard::Influence() const {
    return TreasureManager::Instance().GetCurrentInfluenceByLevel(*storeData, *configData);
}

// Reads the record at the moment of the call. With a Max of 50, level 49 gives false and 50 gives
// true, as does a level beyond Max.
bool ExhibitCard::IsAtMaximum() const {
    return storeData->LevelNow >= configData->Max;
}
