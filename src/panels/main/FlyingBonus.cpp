/*
 * Runs the timed appearance, flight and payment of a bonus button. UpdateUFO, polled once a frame
 * by the owner, waits out ufoRefreshTime, draws by chance and calls ShowUfo; from there the
 * completion of each tween starts the next leg through RefreshUfo until ufoLastTime has run out.
 * Whether mBtnUFO is active is the state that tells waiting from flying. OnCreated has to set
 * global before the first poll, which reads its settings from there.
 */
#include "panels/main/FlyingBonus.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "config/SettingTables.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/adverts/SDKManager.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"

namespace {

constexpr Vec3 kEntry{500, 0, 0};
constexpr float kLeft = -1;
constexpr float kRight = 1;
constexpr SDKManager::VideoEvents kVideoEvents{EventId::ClickNum_CoinUfoAds, EventId::CoinUfoAdsSucceed,
                                               EventId::CoinUfoAdsClose, EventId::CoinUfoAdsDefeat};

}  // namespace

void FlyingBonus::Describe(Bindings<FlyingBonus>& bind) {
    bind.Field("mBtnUFO", &FlyingBonus::mBtnUFO);
    bind.Field("mUfoText", &FlyingBonus::mUfoText);
    bind.Handler("OnClickUfo", &FlyingBonus::OnClickUfo);
}

void FlyingBonus::OnCreated() {
    global = &GameModuleManager::GlobalData();
}

void FlyingBonus::Reset() {
    flight.Kill();
    mBtnUFO->Hide();
    RestartWait();
}

void FlyingBonus::UpdateUFO() {
    if (mBtnUFO->IsActive()) {
        // Restarting the wait on every frame in the air makes it count from the end of a flight,
        // not from its start.
        ufoLastTime -= FrameSeconds();
        return RestartWait();
    }
    const double waited = (World::Current().Now() - UFOUpdateStartTime).TotalSeconds();
    // A clock that was set back would otherwise keep it away for as long.
    if (waited < 0) RestartWait();
    if (waited <= global->ufoRefreshTime) return;
    // There is one draw for each full wait. A miss, or no loaded video, starts the wait again, so
    // the odds do not pile up frame by frame.
    if (SDKManager::IsRewardVideoLoad() && Chance().Value() <= global->ufoRate) {
        ShowUfo();
    } else {
        RestartWait();
    }
}

void FlyingBonus::ShowUfo() {
    if (mBtnUFO->IsActive()) return;
    mBtnUFO->Show();
    const int secondsOfIncome = Chance().Range(global->minUfoMoneyTime, global->maxUfoMoneyTime);
    // With an income of 50 and 60 seconds drawn this gives 3000; if minUfoMoney is 5000, the purse
    // holds 5000.
    ufoNowMoney = std::max(Module<PlayerModule>().OnlineIncome() * secondsOfIncome, global->minUfoMoney);
    mUfoText->SetText(GameModuleManager::CountToKorM(ufoNowMoney));
    mBtnUFO->SetLocalPosition(kEntry);
    FlyToEdge(kLeft).OnComplete(WhileAlive([this] { RefreshUfo(); }));
    ufoLastTime = global->ufoLastTime;
}

void FlyingBonus::RefreshUfo() {
    // A leg that completes after the purse was hidden must not start another.
    if (!mBtnUFO->IsActive()) return;
    FlyToEdge(mBtnUFO->LocalPosition().x < 0 ? kRight : kLeft).OnComplete(WhileAlive([this] {
        // The time left is tested only on arrival, so a leg begun with half a second to go is
        // still flown to its end.
        ufoLastTime > 0 ? RefreshUfo() : mBtnUFO->Hide();
    }));
}

void FlyingBonus::OnClickUfo() {
    PlaySound(Click::kAction);
    SDKManager::Instance().OfferVideo(kVideoEvents, WhileAlive([this] { Pay(); }),
                                      WhileAlive([this] { RestartWait(); }));
}

Tween FlyingBonus::FlyToEdge(float side) {
    const Vec2 sky = Object().Size();
    // The position is that of the centre, so a sky 1000 wide and a purse 100 wide give x = -450 or
    // 450, with the purse just inside the edge.
    const Vec3 target{side * (sky.x - mBtnUFO->Size().x) / 2, Chance().Range(-sky.y / 3, sky.y / 3), 0};
    const float seconds = glm::length(target - mBtnUFO->LocalPosition()) / global->ufoSpeed;
    flight = Tween::MoveLocal(*mBtnUFO, target, seconds).SetEase(Ease::Linear);
    return flight;
}

void FlyingBonus::Pay() {
    // The exchange empties the amount as it hands it over, so a second call before the next
    // ShowUfo would drop 0.
    UIManager::Instance().DropIcon(*mBtnUFO, ePlayerItem::Gold, std::exchange(ufoNowMoney, 0));
    Reset();
}

void FlyingBonus::RestartWait() {
    UFOUpdateStartTime = World::Current().Now();
}
