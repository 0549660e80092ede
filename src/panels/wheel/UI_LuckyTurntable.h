#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Routine.h"
#include "framework/ui/UIBase.h"
#include "panels/wheel/WheelPrize.h"

class Button;
class Image;
class PlayerModule;
class Text;

/// The lucky wheel: a light runs round its fields, slows down and stops on a prize. A spin is free every few minutes,
/// and otherwise asks for a video. A spin that has begun is paid exactly once, even if the game ends meanwhile.
class UI_LuckyTurntable final : public UIBase {
public:
    static void Describe(Bindings<UI_LuckyTurntable>& bind);
    void Init() override;
    void Enter() override;
    void MainUpdate() override;
    void Release() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SettlePrize(); }

    void OnClickBtnStart();
    void OnClickBtnClose();
    void updateUIStatus(bool isRuning);
    void doLuckyTurn();

private:
    /// False when the table does not fit the wheel.
    bool DrawSlots();
    void ShowCountdown() const;
    void Blink();
    void SpinAndCoolDown();
    void RedrawAfterCoolDown();
    Routine Move(int num);
    void PointAt(int slot) const;
    void FinishSpin(const SceneObject& slot);
    void SettlePrize();

    Ref<SceneObject> itemPanrt;
    Ref<Button> mBtnStart;
    Ref<Image> mImgBtnStart;
    Ref<SceneObject> mImgBtnIcon;
    Ref<Text> mTxtFreeCD;
    Ref<SceneObject> freeNotice;
    Ref<SceneObject> leftGame;
    Ref<SceneObject> rightGame;
    Ref<SceneObject> confetti;

    std::vector<Ref<SceneObject>> ItemList;
    std::vector<Ref<SceneObject>> ThisIconList;
    PlayerModule* mPlayerModule = nullptr;
    /// The income that the gold fields were labelled with.
    double shownIncome = 0;
    /// What the running spin will stop on, until it is paid.
    std::optional<WheelPrize> owed;
    /// The start button is locked.
    bool mIsRuning = false;
    /// The phase of the blinking.
    bool IsShan = true;
    /// No spin is running.
    bool IsClick = true;
};
