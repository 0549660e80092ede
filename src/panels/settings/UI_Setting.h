#pragma once

#include "framework/ui/UIBase.h"

class PlayerModule;
class SettingSwitch;

/// The switches for music, sound and animation, and the way out: of the game or, when it is opened with `true`, of the
/// expedition.
class UI_Setting final : public UIBase {
public:
    static void Describe(Bindings<UI_Setting>& bind);
    void Init() override;
    void Enter() override;

    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickAnim();
    void OnClickBtnBack();
    /// Gives up the expedition and returns to the choice of maps.
    void QuitOnClick();
    void ContinueBtnOnClick() { OnClickBtnBack(); }

private:
    /// Slides the switch to `on`, unless a knob is still moving.
    bool TryFlip(const SettingSwitch& setting, bool on);
    void WireDeveloperAids();

    Ref<SettingSwitch> music;
    Ref<SettingSwitch> sound;
    Ref<SettingSwitch> anim;
    /// The buttons for an expedition, and those for the museum.
    Ref<SceneObject> Btn;
    Ref<SceneObject> Btn1;
    PlayerModule* mPlayerModule = nullptr;
    bool isClick = true;
};
