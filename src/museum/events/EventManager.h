#pragma once

#include <vector>

#include "engine/scene/ComponentSingleton.h"
#include "museum/events/EffectInfo.h"

class PlayerModule;
struct BoxConfigData;
struct EffectConfigData;
struct EventConfigData;

/// Decides when a random event comes up in the museum, routes every event key to its panel, and pays the exhibits'
/// income, which is the museum's only steady one.
class EventManager final : public ComponentSingleton<EventManager> {
public:
    void Init();
    void OnFrame() override;
    /// Both hand over and save the rewards that are still on their way.
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// Keys below 500 are the museum's questions, those below 1000 an expedition's, and the rest are outcomes.
    void GetRandomEventByKey(int EventKey, int IsRightNow = 0);
    /// Shows the outcome of a point on the board.
    void GetPropEvent(int id);
    /// The chance of an event when a panel closes; the panel is still open.
    void JudgeCanEventUI();
    /// Every tenth call raises an event, and then none counts for three minutes.
    void JudgeAnimation();
    /// Starts the idle timer and all chances afresh.
    void ClearEventData();
    /// The id itself, except for the first event of an installation.
    static int GetEventId(int id);

    /// Whether the current question has two answers.
    bool SelectOneOrTwo() const;
    /// The rewards of an outcome or a box. Both refill the same list; a key without a row is an error.
    const std::vector<EffectInfo>& GetEffectDataByKey(int EffectKey);
    const std::vector<EffectInfo>& GetBaoXiangEffect(int EffectKey);

    /// Lets an amount of gold rise over an object of the scene; with `hit`, in the louder lettering.
    static void OutOfEarning(const SceneObject& obj, double goldValue, double expValue, bool hit);

    /// The current question, outcome and box.
    const EventConfigData* Eventdata = nullptr;
    const EffectConfigData* Effectdata = nullptr;
    const BoxConfigData* boxdata = nullptr;

    /// A museum event was raised and its outcome has not been answered.
    bool IsOpenEvent = false;
    /// The income runs; set when the first visitor reaches an exhibit.
    bool IsStartAcount = false;
    /// An item's tip has just been shown, so that those of the same batch wait a little.
    bool ISTipsPopup = false;
    /// The size of the batch of rewards being applied.
    int BaoXiangCount = 0;

private:
    void RollIdleChance(float seconds);
    void CoolDown(float seconds);
    void RaiseMuseumEvent();
    bool ShowFirstExploreEvent();
    void ShowOutcome(int key);
    const std::vector<EffectInfo>& ReadPairs(const std::vector<int>& numbers);

    void TickIncome(float seconds);
    void PayStandByStand(const SceneObject& stands);
    void Earn(double gold);

    PlayerModule* playerData = nullptr;
    std::vector<EffectInfo> EffectInfoList;

    /// Seconds on the bare main screen, and the chances of the next idle and close rolls in percent.
    float timeFloat = 0;
    int NotMakePercent = 0;
    int CurrentClosePercent = 0;

    int AnimationCount = 0;
    bool IsStartCD = false;
    float CDtimeFloat = 0;

    /// Seconds since the last income.
    float currenTime = 0;
};
