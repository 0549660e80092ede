#pragma once

#include <string>

#include "engine/scene/Component.h"

class ExhibitNames;
class Image;
class Text;
struct TreasureData;
struct TreasureUpGradeConfigData;

/// What the catalogue's cards and the stand panel's have in common: an exhibit's picture, name and three figures on a
/// card in the colour of its rarity.
class ExhibitCard : public Component {
public:
    static void Describe(Bindings<ExhibitCard>& bind);

    /// Shows that name label alone.
    void ShowtreasureName(int index, const std::string& nametext) const;

protected:
    /// Shows the exhibit's picture, name and rarity, and makes it the card's own.
    void ShowExhibit(TreasureData& record, const TreasureUpGradeConfigData& row);
    void ShowFigures(const std::string& level, const std::string& coins, const std::string& influence) const;
    int Coins() const;
    int Influence() const;
    bool IsAtMaximum() const;

    Ref<Image> buildingIcon;
    TreasureData* storeData = nullptr;
    const TreasureUpGradeConfigData* configData = nullptr;

private:
    Ref<Image> qualityBg;
    Ref<ExhibitNames> nameList;
    Ref<Text> LevelText;
    Ref<Text> peroidText;
    Ref<Text> influenceText;
};
