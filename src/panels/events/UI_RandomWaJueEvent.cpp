/*
 * Shows how an event turned out and settles it. `Draw` expands the outcome row into a list of
 * rewards, which waits until a button is tapped. Accepting pays that list and refusing pays a
 * fixed price in its place. Both go through `Pay`, which ends the event, hands the amounts to the
 * manager for its type, closes the panel and counts the event.
 */
#include "panels/events/UI_RandomWaJueEvent.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Bindings.h"
#include "framework/resources/AudioManager.h"
#include "museum/events/BaoXiangEffectManager.h"
#include "museum/events/EventEffectManager.h"
#include "museum/events/EventManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"
#include "panels/events/EventPicture.h"
#include "panels/events/RewardRows.h"

namespace {

/// Five diamonds.
constexpr EffectInfo kRefusalPrice{4002, -5};

/// Pictures the first gain, or the first loss when nothing is gained.
void Illustrate(EventPicture& picture, int eventType, const std::vector<EffectInfo>& rewards) {
    // With nothing gained or lost, the figures cheer without an item.
    if (rewards.empty()) return picture.ShowOutcome(eventType, nullptr, true);
    // For {-5, 3} the second entry is pictured and counts as lucky; for {-5, -2} there is no gain,
    // so the first is pictured as a loss. Zero is no gain either.
    const auto gain = std::ranges::find_if(rewards, [](EffectInfo reward) { return reward.EffectValue > 0; });
    const bool lucky = gain != rewards.end();
    picture.ShowOutcome(eventType, &Table<ItemConfigDatabase>().Require((lucky ? *gain : rewards.front()).EffectID),
                        lucky);
}

}  // namespace

void UI_RandomWaJueEvent::Describe(Bindings<UI_RandomWaJueEvent>& bind) {
    bind.Handler("OnClickDoubleLeft", &UI_RandomWaJueEvent::OnClickDoubleLeft);
    bind.Handler("OnClickDoubleRight", &UI_RandomWaJueEvent::OnClickDoubleRight);
}

void UI_RandomWaJueEvent::OnClickDoubleLeft() {
    Pay(EffectInfoList);
}

void UI_RandomWaJueEvent::OnClickDoubleRight() {
    // The price is a reward with a negative amount, so refusing takes the same path as accepting,
    // and the outcome's own list is never paid.
    Pay({kRefusalPrice});
}

void UI_RandomWaJueEvent::NewGameClick() {
    GameManager::Instance().TriggerGuid();
    Log::Info("下一步");
}

void UI_RandomWaJueEvent::Draw() {
    const auto* outcome = param.AtOr<const EffectConfigData*>(0, nullptr);
    // Also catches an answer whose effect key had no row.
    if (!outcome) Fail("the outcome to be shown has no row");
    eventType = param.At<int>(1);
    EffectInfoList = EventManager::Instance().GetEffectDataByKey(outcome->Key);

    ShowTexts(outcome->EffectTitle, outcome->EffectDes);
    Find<RewardRows>("Conter").Show(EffectInfoList);
    Illustrate(Illustration(), eventType, EffectInfoList);
    // A punishment shows two buttons, but only the first gets its caption from the row; the
    // refusing one keeps the caption it has in the layout.
    SetCaption(ShowButtons(outcome->Punishment == 1), 0, outcome->Answer);
}

void UI_RandomWaJueEvent::Pay(const std::vector<EffectInfo>& rewards) {
    PlaySound(Click::kClose);
    // Must come before `Close`, since a closing panel raises no further event while this one
    // counts as open.
    EventManager::Instance().IsOpenEvent = false;
    // The rewards are handed over before the panel closes, because on accepting, `rewards` refers
    // to the panel's own list.
    if (eventType == kMuseumEvent) {
        BaoXiangEffectManager::Instance().CreateEventEffect(rewards);
    } else {
        EventEffectManager::Instance().CreateEventEffect(rewards);
    }
    Close();
    GameManager::Instance().TriggerGuid();
    CountEvent();
}

void UI_RandomWaJueEvent::CountEvent() const {
    auto& player = Module<PlayerModule>();
    // An event while exploring counts towards an achievement only; one in the museum counts
    // towards an achievement and a task.
    if (eventType == kExploreEvent) return player.addAchieve(eAchieveType::RandomExplore_N, 1);
    player.addAchieve(eAchieveType::RandomEvent_N, 1);
    player.addTask(eTaskType::RandomEvent_N, 1);
}
