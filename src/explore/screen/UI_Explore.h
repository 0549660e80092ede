#pragma once

#include <array>

#include "framework/ui/UIBase.h"

class Button;
class Image;
class Text;

/// The screen over the board: the power bar, the die, the three items and the direction buttons at forks. It starts
/// the turns, and the board's events come back to it.
class UI_Explore final : public UIBase {
public:
    void Init() override;
    void Enter() override;
    EventTable CtorEvent() override;
    /// Keeps the item counts true when an outcome has added to the backpack.
    void MainUpdate() override;

    void ThrowDice();
    void NewGameThrowDice() { ThrowDice(); }
    /// Walks a chosen number of cells, without a throw.
    void ThrowDiceByStep(int step);

    /// Takes nothing, or the directions, their move types and the steps left.
    void SetDirButtonGroupVisible(const Args& offer);
    void SetRollButtonState(bool disabled);
    void UpdatePowerBar();
    void UpdateDiceNumber() { UpdateItemCounts(); }

    /// A point on an arc; past `t` = 1 it drops straight down from the end.
    static Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);

private:
    void SetUpTop();
    void SetUpMiddle();
    void SetUpBottom();
    void OnClick(std::string_view buttonName, std::string_view sound, Callback<> action);

    void WalkAfter(float seconds, int step);
    void FlyDie(SceneObject& die, int number);
    void ChooseDirection(const SceneObject& button);
    void UseSearchlight();
    void ToggleRemoteDice();
    void UseChickenLeg();
    void UpdateItemCounts();

    /// What the next searchlight uncovers.
    float radius = 3;
    /// From a throw until the board has been given its number.
    bool throwing = false;
    std::array<int, 3> shownCounts{};

    Ref<SceneObject> dicePointGroup;
    Ref<Image> powerSlider;
    Ref<Text> powerText;
    /// In the order of `DirType`. They are renamed to carry their offer.
    std::array<Ref<Button>, 4> dirBtnList;
    Ref<Button> rollClickBtn;
    Ref<Button> aiDiceBtn;
};
