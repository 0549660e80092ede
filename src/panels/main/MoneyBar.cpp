/*
 * Redraws the level, gold and diamonds from PlayerModule and decides when a full level bar opens
 * its panel. An UPDATE_MONEY_BAR event leads to OnReset after a short delay; OnReset fills the
 * slider, lets OfferLevelUp open or postpone the panel, and then has ShowLevel write the texts. A
 * postponed level-up is kept in levelUpWaiting, which MainUpdate polls until nothing stands in the
 * way. The slider is more than display: its value also decides whether a level-up is due.
 */
#include "panels/main/MoneyBar.h"

#include <fmt/core.h>

#include "engine/animation/Motion.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Tutorial.h"
#include "museum/player/PlayerModule.h"
#include "panels/levels/UI_LvlUpGrade.h"
#include "panels/levels/UI_MuseumUpgrade.h"

namespace {

constexpr float kRedrawDelay = 0.1F;
/// The main screen shows the bar first and starts its tutorial steps within this time. A level-up that opened before
/// them would be under the step from its start, where waiting for the tutorial no longer helps.
constexpr float kTutorialStartSeconds = 0.2F;

bool Exists(std::string_view panel) {
    return UIManager::Instance().GetUI(panel) != nullptr;
}

}  // namespace

void MoneyBar::Describe(Bindings<MoneyBar>& bind) {
    bind.Field("mDiamondGroup", &MoneyBar::mDiamondGroup);
    bind.Field("mGoldGroup", &MoneyBar::mGoldGroup);
    bind.Field("mTranDiamond", &MoneyBar::mTranDiamond);
    bind.Field("mTranGold", &MoneyBar::mTranGold);
    bind.Field("tweenDiamondIcon", &MoneyBar::tweenDiamondIcon);
    bind.Field("tweenGoldIcon", &MoneyBar::tweenGoldIcon);
    bind.Field("mTxtOwnDiamond", &MoneyBar::mTxtOwnDiamond);
    bind.Field("mTxtOwnGold", &MoneyBar::mTxtOwnGold);
    bind.Field("mSliderLvl", &MoneyBar::mSliderLvl);
    bind.Field("tweenSliderLvl", &MoneyBar::tweenSliderLvl);
    bind.Field("mTxtLvl", &MoneyBar::mTxtLvl);
    bind.Field("mTxtProgress", &MoneyBar::mTxtProgress);
    bind.Field("mObjSkeSlider", &MoneyBar::mObjSkeSlider);
    bind.Handler("goldShakeEnd", &MoneyBar::goldShakeEnd);
    bind.Handler("diamondShakeEnd", &MoneyBar::diamondShakeEnd);
    bind.Handler("onClickLvlBar", &MoneyBar::onClickLvlBar);
    bind.Handler("onClickAdsDiamond", &MoneyBar::onClickAdsDiamond);
}

void MoneyBar::OnShown() {
    justShown = true;
    After(kTutorialStartSeconds, [this] { justShown = false; });
}

void MoneyBar::Init() {
    SetLayer(LayerMenue::MONEY_BAR);
    mPlayerModule = &Module<PlayerModule>();
}

EventTable MoneyBar::CtorEvent() {
    return {{GameEvent::UPDATE_MONEY_BAR, [this](const Args&) { After(kRedrawDelay, [this] { OnReset(); }); }}};
}

void MoneyBar::MainUpdate() {
    // OnReset works out levelUpWaiting anew and clears it here, so the redraw happens once and not
    // on each later frame.
    if (levelUpWaiting && !MustLevelUpWait()) OnReset();
}

void MoneyBar::OnReset() {
    // This has to come first: IsLevelUpDue reads the slider, and an earlier ShowLevel may have
    // left it at 0.
    mSliderLvl->SetValue(mPlayerModule->getLvlExpDelta());
    mDiamondGroup->Show();
    mGoldGroup->Show();
    mTxtOwnDiamond->SetText(GameModuleManager::CountToKorM(mPlayerModule->Diamond()));
    mTxtOwnGold->SetText(GameModuleManager::CountToKorM(mPlayerModule->Gold()));
    // The offer comes before ShowLevel, which looks for the panel that may be opened here.
    OfferLevelUp();
    ShowLevel();
}

void MoneyBar::ShakeIcon(ePlayerItem inType) {
    // Items other than diamonds and gold have no icon on this bar and are ignored.
    if (inType == ePlayerItem::Diamond) tweenDiamondIcon->Restart();
    if (inType == ePlayerItem::Gold) tweenGoldIcon->Restart();
}

Vec3 MoneyBar::GetGoldTextPosition() const {
    return mTxtOwnGold->Object().Position();
}

Vec3 MoneyBar::GetDiamondTextPosition() const {
    return mTxtOwnDiamond->Object().Position();
}

void MoneyBar::onClickLvlBar() {
    if (!Exists("UI_Main")) return;
    PlaySound(Click::kOpen);
    // The tap has made its sound by now, even if no level-up follows. While the level-up panel is
    // announcing a level, ShowLevel holds the slider at 0, so the tap ends here too.
    if (!IsLevelUpDue() || levelUpWaiting) return;
    UIManager::Instance().OpenUI<UI_LvlUpGrade>();
    PlaySound("sound_ui_Gallery_upgrade");
}

void MoneyBar::onClickAdsDiamond() {
    if (!Exists("UI_Main")) return;
    PlaySound(Click::kOpen);
    UIManager::Instance().OpenUI("UI_GainDiamond");
}

bool MoneyBar::IsLevelUpDue() const {
    // Both tests are needed: at the highest level canLvlUpgrade is false, however full the slider
    // may be.
    return mPlayerModule->canLvlUpgrade() && mSliderLvl->Value() >= mSliderLvl->MaxValue();
}

// Under the tutorial the level-up panel would take its taps, and could replace its step with one of its own.
bool MoneyBar::MustLevelUpWait() const {
    return justShown || Tutorial::Open() != nullptr;
}

void MoneyBar::OfferLevelUp() {
    const bool due = IsLevelUpDue();
    // This is set on every redraw, so a level-up that is no longer due also stops waiting.
    levelUpWaiting = due && MustLevelUpWait();
    if (!due) {
        tweenSliderLvl->Pause();
        // A paused motion leaves the object at whatever size it had reached, so the scale is put
        // back by hand.
        tweenSliderLvl->Object().SetScale(1);
        mObjSkeSlider->Hide();
    } else if (!levelUpWaiting && !UIManager::Instance().GetUI<UI_MuseumUpgrade>()) {
        UIManager::Instance().OpenUI<UI_MuseumUpgrade>();
    }
}

void MoneyBar::ShowLevel() {
    // The level-up panel applies its level only as it closes; the bar shows it already.
    const auto* levelUp = UIManager::Instance().GetUI<UI_MuseumUpgrade>();
    const bool announced = levelUp && levelUp->IsLevel;
    if (announced) mSliderLvl->SetValue(0);
    // With AccountLvl at 7 and the panel announcing the next level, the bar reads 8 and an empty
    // slider, though the player's data still says 7.
    mTxtLvl->SetText(fmt::format("{}级", mPlayerModule->AccountLvl() + (announced ? 1 : 0)));
    if (mPlayerModule->canLvlUpgrade()) {
        // The cast cuts off the fraction: 0.456 shows as 45%, and 100% appears only when the
        // slider is really full.
        mTxtProgress->SetText(fmt::format("{}%", static_cast<int>(mSliderLvl->Value() * 100)));
    } else {
        mTxtProgress->SetKey("str_level_max");
    }
}
