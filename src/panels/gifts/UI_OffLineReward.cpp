/*
 * Offers the gold earned during an absence once per run and makes sure that it is paid once.
 * OfferOver starts a routine on the main screen, which waits for a quiet moment before it opens
 * the panel. Enter works out rewardCount, and from then on that field is the debt: Claim or
 * PayUnclaimed takes it and leaves 0, whichever comes first.
 */
#include "panels/gifts/UI_OffLineReward.h"

#include <algorithm>
#include <utility>

#include "config/SettingTables.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/adverts/SDKManager.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/time/TimeDifferenceManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Tutorial.h"
#include "museum/player/PlayerModule.h"

namespace {

constexpr double kLeastMinutesAway = 1;
/// Longer than the gap in which one tutorial step or level-up leads to the next.
constexpr float kClearSeconds = 0.25F;
constexpr SDKManager::VideoEvents kVideoEvents{EventId::ClickNum_OfflineDoubleAds, EventId::OfflineDoubleAdsSucceed,
                                               EventId::OfflineDoubleAdsClose, EventId::OfflineDoubleAdsDefeat};

Routine OpenOnceClear() {
    for (float clearFor = 0; clearFor < kClearSeconds;) {
        co_await NextFrame{};
        const bool clear = UIManager::Instance().canSceneClick() && !Tutorial::Open();
        // A single blocked frame sets the count back to zero, so the whole quarter of a second
        // must be clear without a break.
        clearFor = clear ? clearFor + FrameSeconds() : 0;
    }
    UIManager::Instance().OpenUI<UI_OffLineReward>();
}

}  // namespace

void UI_OffLineReward::Describe(Bindings<UI_OffLineReward>& bind) {
    bind.Field("textRewardCount", &UI_OffLineReward::textRewardCount);
    bind.Field("textBtnXn", &UI_OffLineReward::textBtnXn);
    bind.Handler("OnClickBtnBack", &UI_OffLineReward::OnClickBtnBack);
    bind.Handler("OnClickBtnDouble", &UI_OffLineReward::OnClickBtnDouble);
}

void UI_OffLineReward::OfferOver(UIBase& mainScreen) {
    // The turn is used up before the absence is measured, so a later main screen in the same run
    // offers nothing even if this one found the absence too short.
    if (std::exchange(*wasOffered, true)) return;
    if (TimeDifferenceManager::Instance().TimeAway().TotalMinutes() < kLeastMinutesAway) return;
    mainScreen.StartRoutine(OpenOnceClear());
}

void UI_OffLineReward::Enter() {
    // The player's own stamp has been running again since the loading screen.
    const TimeSpan away = TimeDifferenceManager::Instance().TimeAway();
    // At least 1 is owed, which keeps 0 free to mean that the reward has been paid.
    rewardCount = std::max<std::int64_t>(GameModuleManager::Instance().getOfflineReward(away), 1);
    textRewardCount->SetText("X " + GameModuleManager::CountToKorM(static_cast<double>(rewardCount)));
    textBtnXn->SetText("X " + std::to_string(GameModuleManager::GlobalData().OffRewardAdsRate));
    PlayPopUpAnimation(Find("tipsPanel"));
}

void UI_OffLineReward::Release() {
    PayUnclaimed();
    UIBase::Release();
}

void UI_OffLineReward::OnClickBtnBack() {
    PlaySound(Click::kClose);
    Claim(1);
}

void UI_OffLineReward::OnClickBtnDouble() {
    PlaySound(Click::kAction);
    const int rate = GameModuleManager::GlobalData().OffRewardAdsRate;
    SDKManager::Instance().OfferVideo(kVideoEvents, WhileAlive([this, rate] { Claim(rate); }));
}

void UI_OffLineReward::Claim(int rate) {
    // The debt is cleared before the panel closes, so a Release that follows finds nothing left to
    // pay. With 500 owed, a rate of 3 drops 1500 and the back button 500.
    const double gold = static_cast<double>(std::exchange(rewardCount, 0)) * rate;
    UIManager::Instance().CloseUI(Layer());
    UIManager::Instance().DropIcon(Object(), ePlayerItem::Gold, gold);
}

void UI_OffLineReward::PayUnclaimed() {
    if (rewardCount == 0) return;
    auto& player = Module<PlayerModule>();
    // Goes straight to the player's gold, at the plain rate and without an icon, because the panel
    // is on its way out; saving at once keeps it when the game is quitting.
    player.SetGold(player.Gold() + static_cast<double>(std::exchange(rewardCount, 0)));
    player.SaveData();
}
