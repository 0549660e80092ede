#pragma once

#include <string>
#include <vector>

#include "panels/exhibits/ExhibitCard.h"

class Button;
struct Sprite;

/// A card of the catalogue. An owned exhibit's leads to its level-up; any other shows a silhouette and leads to the map
/// where it is found.
class BuildingCardItem final : public ExhibitCard {
public:
    static void Describe(Bindings<BuildingCardItem>& bind);

    void InitConfigData(TreasureData& record, const TreasureUpGradeConfigData& row);
    /// The tutorial's press of the button.
    void NewGameOnClick() const { JumpToLevelPrpup(*storeData, *configData); }

    static bool IsCanUpLevel(const TreasureData& record, const TreasureUpGradeConfigData& row);
    static void JumpToLevelPrpup(TreasureData& record, const TreasureUpGradeConfigData& row);
    /// Goes to the map that yields the exhibit `id`, or says that it is closed.
    static void JumpToLevel(int id);

private:
    /// Positions in `starArrays`.
    enum class ButtonLook { Upgrade, GoToMap, Maximum };

    void ShowOwned();
    void ShowUnknown();
    void ShowButton(ButtonLook look, const std::string& label, bool redDot) const;

    Ref<Text> ContentText;
    Ref<SceneObject> ContentObj;
    Ref<Button> UpGradeBtn;
    std::vector<const Sprite*> starArrays;
};
