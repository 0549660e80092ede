#pragma once

#include "engine/scene/SceneObject.h"

class Button;
class Rig;
class Text;
struct CustomerConfigData;

/// The visitor tab of the cultivation panel: it pages through the kinds of visitor and raises their levels, for free.
class CustomerPage final : public Component {
public:
    static void Describe(Bindings<CustomerPage>& bind);

    /// Shows the kind that the page has been turned to.
    void ShowCustomer();

private:
    void OnClickLeft() { Turn(-1); }
    void OnClickRight() { Turn(1); }
    void Turn(int step);
    void OnClickLevelUp();
    void ShowTexts(const CustomerConfigData& row);
    const CustomerConfigData& ShownRow() const;

    Ref<Text> titleText, curGoldTxt, nextGoldTxt, curExpTxt, nextExpTxt, lvlUpTxt;
    Ref<Button> leftClickBtn, rightClickBtn, lvlUpBtn;
    Ref<Rig> figure, levelUpAni;
    /// Among the player's visitor records.
    int shownIndex = 0;
};
