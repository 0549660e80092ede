#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentSingleton.h"
#include "framework/time/Timer.h"

/// Deferred work that outlives scenes and panels: named timers in real time, and one-shot delays in game time.
/// Callbacks that use a panel or another mortal object must be wrapped in its `WhileAlive`.
class TimerManager final : public ComponentSingleton<TimerManager> {
public:
    void OnFrame() override;
    void OnAfterFrame() override;

    /// Null, and nothing changes, while a timer of that name exists.
    Timer* CreateTimer(const std::string& name, float delayTime, float frequenTime, Timer::TimerHandler callBack);
    Timer* CreateTimer(const std::string& name, float delayTime, float frequenTime, Timer::TimerArgsHandler callBack,
                       Args args);
    Timer* Create(const std::string& name, Timer::TimerHandler callBack, Timer::TimerArgsHandler callBackArgs,
                  float delayTime, float frequenTime, Args args);

    /// The timer goes at the end of the frame; until then it may still fire, and its name stays taken.
    void AddToRemove(std::string removeName) { remove_list.push_back(std::move(removeName)); }
    void DestroyTimer(const std::string& timerName);
    void ReleaseTimerManager();

    /// Runs the action once, in the next frame at the earliest. It cannot be cancelled.
    void CreateDelayTimer(float seconds, Callback<> action) { After(seconds, std::move(action)); }

    /// A count of minutes played, kept in the text store.
    void StartGameTime();
    void UpdateGameTime();

private:
    void Tick(Timer& timer, float seconds);

    /// Shared so that a timer which is destroyed from a callback lasts to the end of the tick.
    std::vector<std::shared_ptr<Timer>> timer_list;
    std::vector<std::string> remove_list;
    int lastMinute = 0;
    int gameTotalTime = 0;
};
