/*
 * Raises museum events from three sources: time spent on the bare main screen, the closing of
 * panels, and a count of animations. All three end in RaiseMuseumEvent, which resets the shared
 * counters and sends a random key to GetRandomEventByKey. That method picks the panel by the key's
 * range, after giving the tutorial event precedence on a board. The rows found on the way stay in
 * Eventdata, Effectdata and boxdata for the panels to read. OnFrame also drives the income.
 */
#include "museum/events/EventManager.h"

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/scene/World.h"
#include "engine/services/Preferences.h"
#include "framework/scenes/CSceneManager.h"
#include "framework/time/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "museum/events/BaoXiangEffectManager.h"
#include "museum/events/EventEffectManager.h"
#include "museum/player/PlayerModule.h"

namespace {

/// The main screen, its currency bar and its top layer.
constexpr int kBareScreenPanels = 3;

constexpr float kIdleSeconds = 50;
constexpr int kIdleChanceStep = 20;
constexpr int kCloseChanceStep = 10;
constexpr int kAnimationsPerEvent = 10;
constexpr float kAnimationCoolDownSeconds = 180;
constexpr float kMuseumEventDelay = 1.25F;

constexpr int kFirstMuseumKey = 101;
constexpr int kLastMuseumKey = 109;
constexpr int kFirstExploreKey = 500;
constexpr int kFirstOutcomeKey = 1000;
constexpr int kTutorialEventKey = 508;
constexpr int kTutorialOutcomeKey = 5062;
constexpr int kDeveloperOutcomeKey = 5002;

constexpr std::string_view kQuestionPanel = "UI_RandomEvent";
constexpr std::string_view kOutcomePanel = "UI_RandomWaJueEvent";

bool IsExploring() {
    return CSceneManager::CheckCurrentScene("ExploreScene");
}

/// Rolls first, so that the course of chance does not depend on what is on the screen.
bool WinsEvent(int percent) {
    return Chance().Range(0, 100) <= percent && !UIManager::Instance().IsAllUIOpen() && !IsExploring();
}

/// True once in an installation.
bool TakeFirstDig() {
    // The key's presence is the mark; its value is not read. GetEventId and ShowFirstExploreEvent
    // share it, so whichever succeeds first uses it up for both.
    const std::string key = "IsFirstWaJue";
    if (Preferences::Instance().HasKey(key)) return false;
    Preferences::Instance().SetInt(key, 1);
    return true;
}

}  // namespace

void EventManager::Init() {
    playerData = &Module<PlayerModule>();
}

void EventManager::OnFrame() {
    if (World::Current().GetInput().WasKeyPressed("A")) GetRandomEventByKey(kDeveloperOutcomeKey);
    RollIdleChance(FrameSeconds());
    CoolDown(FrameSeconds());
    TickIncome(FrameSeconds());
}

// A paused program may never be resumed.
void EventManager::OnPause(bool paused) {
    if (paused) OnQuit();
}

void EventManager::OnQuit() {
    // Settle returns at once when nothing is waiting, so quitting after a pause does not pay the
    // same rewards twice.
    BaoXiangEffectManager::Instance().Settle();
    EventEffectManager::Instance().Settle();
}

void EventManager::GetRandomEventByKey(int EventKey, int /*IsRightNow*/) {
    if (ShowFirstExploreEvent()) return;
    Eventdata = Table<EventConfigDatabase>().GetDataByKey(EventKey);
    // The highest range is tested first: 5062 opens an outcome, 508 an expedition question, and
    // 105 a museum question.
    if (EventKey >= kFirstOutcomeKey) {
        ShowOutcome(EventKey);
    } else if (EventKey >= kFirstExploreKey) {
        UIManager::Instance().OpenUI(kQuestionPanel, {kExploreEvent});
    } else {
        // Set before the delay, so that panels closing in the meantime do not roll for another
        // event.
        IsOpenEvent = true;
        // Scene and panels are checked when the timer fires, since the player may have moved on
        // during the 1.25 seconds.
        TimerManager::Instance().CreateDelayTimer(kMuseumEventDelay, [] {
            // The board has few panels too, but is no place for the museum's questions.
            if (IsExploring() || CSceneManager::Instance().IsLoading()) return;
            UIManager& panels = UIManager::Instance();
            if (panels.CountPanelObjects() <= kBareScreenPanels) panels.OpenUI(kQuestionPanel, {kMuseumEvent});
        });
    }
}

void EventManager::GetPropEvent(int id) {
    if (!ShowFirstExploreEvent()) ShowOutcome(id);
}

void EventManager::JudgeCanEventUI() {
    // The closing panel still counts, so a return to the bare screen shows as 3 + 1 = 4 panels.
    // Each such close adds 10 to the chance: 10, 20, 30 and so on until an event clears it.
    if (IsOpenEvent || UIManager::Instance().CountPanelObjects() != kBareScreenPanels + 1) return;
    CurrentClosePercent += kCloseChanceStep;
    if (WinsEvent(CurrentClosePercent)) RaiseMuseumEvent();
}

void EventManager::JudgeAnimation() {
    // The order of the tests matters: during the cool-down the counter is not touched. Otherwise
    // the tenth call brings it to 10 and raises the event without a roll, and RaiseMuseumEvent
    // sets it back to 0.
    if (IsStartCD || ++AnimationCount < kAnimationsPerEvent) return;
    IsStartCD = true;
    RaiseMuseumEvent();
}

void EventManager::ClearEventData() {
    // The cool-down of the animations is left alone, so an event from another source does not
    // shorten it.
    timeFloat = 0;
    NotMakePercent = 0;
    CurrentClosePercent = 0;
    AnimationCount = 0;
}

int EventManager::GetEventId(int id) {
    return TakeFirstDig() ? kTutorialOutcomeKey : id;
}

bool EventManager::SelectOneOrTwo() const {
    return Eventdata && Eventdata->Effect1 > 0 && Eventdata->Effect2 > 0;
}

const std::vector<EffectInfo>& EventManager::GetEffectDataByKey(int EffectKey) {
    Effectdata = &Table<EffectConfigDatabase>().Require(EffectKey);
    return ReadPairs(Effectdata->Value1);
}

const std::vector<EffectInfo>& EventManager::GetBaoXiangEffect(int EffectKey) {
    boxdata = &Table<BoxConfigDatabase>().Require(EffectKey);
    return ReadPairs(boxdata->BoxItem);
}

void EventManager::RollIdleChance(float seconds) {
    // Any panel beyond the bare three, or a missing one, restarts both the wait and the climb of
    // the chance.
    if (UIManager::Instance().CountPanelObjects() != kBareScreenPanels) {
        timeFloat = 0;
        NotMakePercent = 0;
        return;
    }
    timeFloat += seconds;
    if (timeFloat < kIdleSeconds) return;
    timeFloat = 0;
    // Rolls come after 50, 100 and 150 seconds with chances of 20, 40 and 60. By the fifth roll
    // the chance is 100, so only an open full-screen panel or an expedition can still prevent the
    // event.
    NotMakePercent += kIdleChanceStep;
    if (WinsEvent(NotMakePercent)) RaiseMuseumEvent();
}

void EventManager::CoolDown(float seconds) {
    if (!IsStartCD) return;
    CDtimeFloat += seconds;
    if (CDtimeFloat < kAnimationCoolDownSeconds) return;
    CDtimeFloat = 0;
    IsStartCD = false;
}

void EventManager::RaiseMuseumEvent() {
    // Clears first, so that all counters start again whichever source raised the event.
    ClearEventData();
    GetRandomEventByKey(Chance().Range(kFirstMuseumKey, kLastMuseumKey + 1));
}

// Whatever the player meets first on a board gives way to the event that the tutorial explains.
bool EventManager::ShowFirstExploreEvent() {
    // The scene is tested first, so that a call from the museum does not use up the one-time mark.
    if (!IsExploring() || !TakeFirstDig()) return false;
    Eventdata = Table<EventConfigDatabase>().GetDataByKey(kTutorialEventKey);
    UIManager::Instance().OpenUI(kQuestionPanel, {kExploreEvent});
    return true;
}

void EventManager::ShowOutcome(int key) {
    Effectdata = Table<EffectConfigDatabase>().GetDataByKey(key);
    // Outcomes opened here are marked as the expedition's, whichever caller supplied the key.
    UIManager::Instance().OpenUI(kOutcomePanel, {Effectdata, kExploreEvent});
}

const std::vector<EffectInfo>& EventManager::ReadPairs(const std::vector<int>& numbers) {
    EffectInfoList.clear();
    // A last number without a partner is dropped: {7, 2, 9} gives the single pair {7, 2}.
    // Comparing at + 1 with the size also keeps an empty list from wrapping below zero.
    for (std::size_t at = 0; at + 1 < numbers.size(); at += 2) EffectInfoList.push_back({numbers[at], numbers[at + 1]});
    return EffectInfoList;
}
