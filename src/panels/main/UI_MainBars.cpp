/*
 * Links the two upgrade bars to the player's levels and gold. A click reads the current step from
 * the config table, pays for it with TryPay, raises the level, and redraws the bar from the new
 * row with a filling slider, a click effect and a logged event. The highlights run in a loop of
 * their own: when one has played, it asks PlayDelayAnimation for the next after a pause.
 */
#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "engine/animation/Rig.h"
#include "engine/scene/World.h"
#include "framework/adverts/SDKManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/time/TimerManager.h"
#include "museum/halls/ExhibitionManager.h"
#include "museum/player/PlayerModule.h"
#include "panels/main/UI_Main.h"
#include "panels/main/UpgradeBar.h"

namespace {

using Step = UpgradeBar::Step;

constexpr const char* kHighlightTimer = "DelayAni";
constexpr float kShortestHighlightPause = 2;
constexpr float kLongestHighlightPause = 4;

Step PriceStep(const PlayerModule& player) {
    const ExhibitConfigData& row = Table<ExhibitConfigDatabase>().Require(player.GetPriceLevel());
    // The last level is the one whose number equals the count of the list: with 50 entries, level
    // 50 has no next step to buy.
    return {row.expoLv, row.expoLv == player.GetExhibitionDataListCount(), row.costMoney, row.costProgress};
}

Step EquipStep(const PlayerModule& player) {
    const ExhibitConfigData& row = Table<ExhibitConfigDatabase>().Require(player.GetEquipmentLevel());
    // Both bars read the same table; this one takes the room columns for its cost and progress.
    return {row.expoLv, row.expoLv == player.GetExhibitionDataListCount(), row.roomMoney, row.roomProgress};
}

/// Takes the price of the next level, if there is one and the player can pay it.
bool TryPay(PlayerModule& player, const Step& step) {
    // Gold equal to the cost is enough: 200 pays for a step of 200, and 199 does not.
    if (step.isLast || player.Gold() < step.cost) return false;
    // A step marked as having no cost still counts as paid, but nothing is taken off.
    if (step.cost != Step::kNone) player.SetGold(player.Gold() - step.cost);
    return true;
}

}  // namespace

void UI_Main::InitBars() {
    for (Rig* highlight : {priceBar->highlight.Get(), equipBar->highlight.Get()}) {
        // The pointer is captured by value, as the loop variable is gone by the time the animation
        // ends.
        highlight->onComplete.Set([this, highlight] { PlayDelayAnimation(*highlight, false); });
    }
}

void UI_Main::ReleaseBars() {
    // The timers of both bars are created under this one name.
    TimerManager::Instance().AddToRemove(kHighlightTimer);
}

void UI_Main::OnResetPrice(bool needUpdateSlider) {
    const Step step = PriceStep(*mPlayerModule);
    priceBar->ShowStep(step, step.cost <= mPlayerModule->Gold(), needUpdateSlider);
}

void UI_Main::OnResetEquip(bool needUpdateSlider) {
    const Step step = EquipStep(*mPlayerModule);
    equipBar->ShowStep(step, step.cost <= mPlayerModule->Gold(), needUpdateSlider);
}

void UI_Main::OnClickPriceUp() {
    PlaySound(Click::kAction);
    // The step is worked out before the level rises, so the player pays the price that was on
    // show. After it, OnResetPrice reads the next row.
    if (!TryPay(*mPlayerModule, PriceStep(*mPlayerModule))) return;
    const int level = mPlayerModule->SetPriceLevel();
    OnResetPrice(true);
    PlayClickEffect(*priceBar->clickEffect);
    SDKManager::LogEvent(EventId::UpPrice, std::to_string(level));
}

void UI_Main::OnClickEquipBar() {
    PlaySound(Click::kAction);
    if (!TryPay(*mPlayerModule, EquipStep(*mPlayerModule))) return;
    // The equipment level is raised through ExhibitionManager, whereas the price level is set on
    // the player directly.
    const int level = ExhibitionManager::Instance().LevelUp();
    OnResetEquip(true);
    PlayClickEffect(*equipBar->clickEffect);
    SDKManager::LogEvent(EventId::UpEquip, std::to_string(level));
}

// A hidden rig stands still, so one that is wound up while hidden gleams when its bar next becomes affordable.
void UI_Main::PlayDelayAnimation(Rig& inSke, bool isFirst) {
    // The first gleam comes without a pause, and each later one after 2 to 4 seconds.
    const float frequency =
        isFirst ? 0 : World::Current().CosmeticRandom().Range(kShortestHighlightPause, kLongestHighlightPause);
    TimerManager::Instance().CreateTimer(kHighlightTimer, 0, frequency, inSke.WhileAlive([&inSke] {
        if (inSke.Object().IsActive()) return;
        inSke.ClearTracks();
        inSke.Play("animation");
    }));
}

void UI_Main::PlayClickEffect(const Rig& source) {
    Rig& effect = clickEffects.Take(source, *source.Object().Parent()->Parent());
    // The copy hangs two levels above the source, so only the world position puts it in the same
    // place.
    effect.Object().SetPosition(source.Object().Position());
    showClickEff(effect);
}

void UI_Main::showClickEff(Rig& inSke) {
    RigPool::Play(inSke, "animation2");
}
