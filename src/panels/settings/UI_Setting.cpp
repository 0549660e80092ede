/*
 * Shows three switches that mirror values kept in PlayerModule, and offers the ways out of the
 * panel. Enter reads the stored values into the switches. A tap then works out the opposite state
 * and asks TryFlip to slide the knob, and the new value is stored only if TryFlip accepts. The
 * three switches share one lock, isClick, which stays closed until the moving knob has arrived.
 */
#include "panels/settings/UI_Setting.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "explore/departure/UI_LevelMapSelects.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "museum/player/PlayerModule.h"
#include "panels/settings/SettingSwitch.h"

namespace {

constexpr double kDeveloperGold = 100000;
constexpr double kDeveloperDiamonds = 10000;

}  // namespace

void UI_Setting::Describe(Bindings<UI_Setting>& bind) {
    bind.Field("music", &UI_Setting::music);
    bind.Field("sound", &UI_Setting::sound);
    bind.Field("anim", &UI_Setting::anim);
    bind.Field("Btn", &UI_Setting::Btn);
    bind.Field("Btn1", &UI_Setting::Btn1);
    bind.Handler("OnClickBtnMusic", &UI_Setting::OnClickBtnMusic);
    bind.Handler("OnClickBtnSound", &UI_Setting::OnClickBtnSound);
    bind.Handler("OnClickAnim", &UI_Setting::OnClickAnim);
    bind.Handler("OnClickBtnBack", &UI_Setting::OnClickBtnBack);
    bind.Handler("QuitOnClick", &UI_Setting::QuitOnClick);
    bind.Handler("ContinueBtnOnClick", &UI_Setting::ContinueBtnOnClick);
}

void UI_Setting::Init() {
    SetLayer(LayerMenue::UI);
    mPlayerModule = &Module<PlayerModule>();
}

void UI_Setting::Enter() {
    // A volume of exactly 1 counts as on. Any other value, 0.5 for instance, shows as off, and the
    // next tap turns it into 1.
    music->Show(mPlayerModule->BGMVolume() == 1);
    sound->Show(mPlayerModule->AudioVolume() == 1);
    anim->Show(mPlayerModule->IsAnim());

    // Opening the panel without an argument counts as false, which shows Btn1 and hides Btn.
    const bool onExpedition = param.AtOr(0, false);
    Btn->SetActive(onExpedition);
    Btn1->SetActive(!onExpedition);
    Find<Button>("quitGameBtn").onClick.Set([] { World::Current().RequestQuit(); });

    // Each opening starts unlocked, whatever an earlier slide left behind.
    isClick = true;
    WireDeveloperAids();
}

void UI_Setting::OnClickBtnMusic() {
    const bool on = mPlayerModule->BGMVolume() != 1;
    // The value changes only after an accepted flip, so a refused tap leaves both the knob and the
    // stored volume as they were.
    if (TryFlip(*music, on)) mPlayerModule->SetBGMVolume(on ? 1 : 0);
}

void UI_Setting::OnClickBtnSound() {
    const bool on = mPlayerModule->AudioVolume() != 1;
    if (TryFlip(*sound, on)) mPlayerModule->SetAudioVolume(on ? 1 : 0);
}

void UI_Setting::OnClickAnim() {
    const bool on = !mPlayerModule->IsAnim();
    if (TryFlip(*anim, on)) mPlayerModule->SetIsAnim(on);
}

void UI_Setting::OnClickBtnBack() {
    PlaySound(Click::kClose);
    BackToUI();
}

void UI_Setting::QuitOnClick() {
    PlaySound(Click::kClose);
    UI_LevelMapSelects::ReturnFromExpedition();
}

bool UI_Setting::TryFlip(const SettingSwitch& setting, bool on) {
    PlaySound(Click::kAction);
    if (!isClick) return false;
    isClick = false;
    // The tween may outlast the panel, so the callback that touches isClick is tied to the panel's
    // life.
    setting.Slide(on).OnComplete(WhileAlive([this] { isClick = true; }));
    return true;
}

void UI_Setting::WireDeveloperAids() {
    PlayerModule& player = *mPlayerModule;
    Find<Button>("goldBtn").onClick.Set([&player] { player.SetGold(player.Gold() + kDeveloperGold); });
    Find<Button>("daimondBtn").onClick.Set([&player] { player.SetDiamond(player.Diamond() + kDeveloperDiamonds); });
}
