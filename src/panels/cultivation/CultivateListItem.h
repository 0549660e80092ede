#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

class Button;
class Image;
class Text;
struct DecoConfigData;

/// The row of one cultivation line: its level and effect, and the button that buys the next level.
class CultivateListItem final : public Component {
public:
    /// `data` is the line's current level, `dataList` all its levels.
    void InitData(const DecoConfigData& data, std::vector<const DecoConfigData*> dataList);

    /// Buys the level at that place in the line, if it is the next one and the player can pay for it.
    bool OnClickLvlUp(int inIndex);
    /// Takes the price of leaving that level, if the player has it.
    static bool ComputeCost(const DecoConfigData& data);
    /// Raises the player's level of the effect that the row has.
    static void SetStorData(const DecoConfigData& data);
    /// Has the museum show a decoration that comes with this level, once the panel closes.
    static void SetCultiateShow(const DecoConfigData& data);

    /// Lets the button be tapped only if the level after `data` can be bought.
    void SetBtnGray(const DecoConfigData& data);

private:
    void FindParts();
    void BuyNextLevel();
    void SetData(const DecoConfigData& data);
    void MaxLevelCheck(const DecoConfigData& data);
    bool IsTopLevel(const DecoConfigData& data) const;
    void Celebrate() const;

    Ref<Image> headImg, valueTypeImg, buttonImg;
    Ref<Text> titleTxt, currentNumberTxt, mjTxt;
    /// The price and the level.
    Ref<Text> levelUpTxt, lvlUpTxt;
    Ref<Button> levelUpBtn;
    /// What shows below the top level, and at it.
    Ref<SceneObject> btn1, btn2;
    const DecoConfigData* currentData = nullptr;
    std::vector<const DecoConfigData*> ConfigDataList;
};
