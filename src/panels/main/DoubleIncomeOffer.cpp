/*
 * Runs the income offer on two timers, a wait and the offer's own life. When the wait ends,
 * RollOffer either opens an offer or starts another wait; an offer ends by running out or through
 * EndOffer, which starts the wait again. A click opens the panel and freezes the offer, and it
 * stays frozen until EndOffer is called. Apart from the timers, UpdateDoubleIncome also keeps the
 * button in step with income already granted.
 */
#include "panels/main/DoubleIncomeOffer.h"

#include <limits>

#include "config/SettingTables.h"
#include "engine/animation/Motion.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"
#include "panels/main/Countdown.h"

namespace {

// A marker and not a time. It is only assigned and compared, never counted down, so the exact
// comparison in IsOffered holds.
constexpr float kFrozen = std::numeric_limits<float>::max();
constexpr Vec3 kBigIconStart{0, 170, 0};
constexpr float kBigIconSeconds = 1;
constexpr float kBigIconEndScale = 0.15F;

}  // namespace

void DoubleIncomeOffer::Describe(Bindings<DoubleIncomeOffer>& bind) {
    bind.Field("DoubleIncomePanel", &DoubleIncomeOffer::DoubleIncomePanel);
    bind.Field("mDoubleIncomeIconBig", &DoubleIncomeOffer::mDoubleIncomeIconBig);
    bind.Field("tweenDoubleIncomeIcon", &DoubleIncomeOffer::tweenDoubleIncomeIcon);
    bind.Field("txtDoubleIncome", &DoubleIncomeOffer::txtDoubleIncome);
    bind.Field("mSkeletonDoubleIncome", &DoubleIncomeOffer::mSkeletonDoubleIncome);
    bind.Handler("OnClickDoubleIncome", &DoubleIncomeOffer::OnClickDoubleIncome);
}

void DoubleIncomeOffer::OnCreated() {
    player = &Module<PlayerModule>();
}

void DoubleIncomeOffer::Reset() {
    mDoubleIncomeIconBig->Hide();
    DoubleIncomePanel->Hide();
    DoubleIncomeCDTime = GameModuleManager::GlobalData().DoubleIncomeCD;
}

void DoubleIncomeOffer::UpdateDoubleIncome() {
    // The two timers never run in the same call: the offer counts down only when no wait is left.
    // While the offer is frozen neither branch is taken.
    if (DoubleIncomeCDTime > 0) {
        DoubleIncomeCDTime -= FrameSeconds();
        if (DoubleIncomeCDTime <= 0) RollOffer();
    } else if (IsOffered()) {
        DoubleIncomeLastTime -= FrameSeconds();
        if (DoubleIncomeLastTime <= 0) EndOffer();
    }

    if (player->IsInDoubleIncomeTime()) {
        DoubleIncomePanel->Show();
        txtDoubleIncome->ShowTimeUntil(player->DoubleIncomeTime());
    } else {
        txtDoubleIncome->Object().Hide();
        mSkeletonDoubleIncome->Hide();
        // A frozen offer is above 0 as well, so the button stays while the offer's panel is open.
        if (DoubleIncomeLastTime <= 0) DoubleIncomePanel->Hide();
    }
}

void DoubleIncomeOffer::OnClickDoubleIncome() {
    PlaySound(Click::kOpen);
    // Ignores clicks when nothing is on offer or the offer is already frozen, so the panel is not
    // opened a second time.
    if (!IsOffered()) return;
    UIManager::Instance().OpenUI("UI_DoubleIncome");
    DoubleIncomeLastTime = kFrozen;
}

void DoubleIncomeOffer::EndOffer() {
    DoubleIncomeLastTime = 0;
    DoubleIncomeCDTime = GameModuleManager::GlobalData().DoubleIncomeCD;
    // The icon's animation can be stopped at any point, so its size is put back to normal by hand.
    tweenDoubleIncomeIcon->Object().SetScale(1);
    tweenDoubleIncomeIcon->Pause();
}

void DoubleIncomeOffer::Celebrate() {
    SceneObject& icon = *mDoubleIncomeIconBig;
    icon.Show();
    icon.SetLocalPosition(kBigIconStart);
    icon.SetScale(1);
    // The target is the button's local position, so both objects need the same parent space for
    // the icon to land on it. Both tweens last 1 second, which lets the end of the scaling stand
    // for the end of the flight.
    Tween::MoveLocal(icon, DoubleIncomePanel->LocalPosition(), kBigIconSeconds);
    Tween::Scale(icon, kBigIconEndScale, kBigIconSeconds).OnComplete(WhileAlive([this] {
        mDoubleIncomeIconBig->Hide();
        DoubleIncomePanel->Show();
        txtDoubleIncome->Object().Show();
        mSkeletonDoubleIncome->Show();
    }));
}

bool DoubleIncomeOffer::IsOffered() const {
    return DoubleIncomeLastTime > 0 && DoubleIncomeLastTime != kFrozen;
}

void DoubleIncomeOffer::RollOffer() {
    const GlobalConfigData& global = GameModuleManager::GlobalData();
    // With a rate of 0.3, a draw of 0.25 opens an offer, while a draw of exactly 0.3 starts
    // another wait.
    if (Chance().Value() < global.DoubleIncomeRate) {
        DoubleIncomePanel->Show();
        tweenDoubleIncomeIcon->Restart();
        DoubleIncomeLastTime = global.DoubleIncomeLast;
    } else {
        DoubleIncomeCDTime = global.DoubleIncomeCD;
    }
}
