/*
 * Drives the named timers: each frame adds the real time passed to every timer, fires those that
 * are due and queues the finished ones by name, and the queue is worked off after the frame. It
 * also keeps the count of minutes played, which goes through the text store.
 */
#include "framework/time/TimerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "framework/debug/DebugConsole.h"
#include "framework/save/ConfigManager.h"

namespace {

constexpr const char* kPlayTimeKey = "GameTotalTime";

const std::string& NameOf(const std::shared_ptr<Timer>& timer) {
    return timer->TimerName;
}

}  // namespace

void TimerManager::OnFrame() {
    const float seconds = World::Current().Time().realDelta;
    // Walks a copy, because a callback may create or destroy timers and so change the list. A
    // timer created here gets its first tick in the next frame.
    for (const std::shared_ptr<Timer>& timer : std::vector(timer_list)) Tick(*timer, seconds);
}

void TimerManager::OnAfterFrame() {
    // The queue is emptied before the walk, so a name that is added meanwhile waits for the next
    // frame.
    for (const std::string& name : std::exchange(remove_list, {})) DestroyTimer(name);
}

Timer* TimerManager::CreateTimer(const std::string& name, float delayTime, float frequenTime,
                                 Timer::TimerHandler callBack) {
    return Create(name, std::move(callBack), nullptr, delayTime, frequenTime, {});
}

Timer* TimerManager::CreateTimer(const std::string& name, float delayTime, float frequenTime,
                                 Timer::TimerArgsHandler callBack, Args args) {
    return Create(name, nullptr, std::move(callBack), delayTime, frequenTime, std::move(args));
}

Timer* TimerManager::Create(const std::string& name, Timer::TimerHandler callBack, Timer::TimerArgsHandler callBackArgs,
                            float delayTime, float frequenTime, Args args) {
    if (std::ranges::find(timer_list, name, NameOf) != timer_list.end()) {
        DebugConsole::DebugLogWarning("创建的timer名字重复，需要换个名字～～～");
        return nullptr;
    }
    Timer timer{std::move(callBack), std::move(callBackArgs), delayTime, frequenTime, std::move(args), 0, name};
    return timer_list.emplace_back(std::make_shared<Timer>(std::move(timer))).get();
}

// An unknown name is ignored, so a name may be queued twice. Blanking the timer before it is
// erased silences the one that a running `OnFrame` still holds in its copy.
void TimerManager::DestroyTimer(const std::string& timerName) {
    const auto found = std::ranges::find(timer_list, timerName, NameOf);
    if (found == timer_list.end()) return;
    (*found)->CleanUp();
    timer_list.erase(found);
    DebugConsole::DebugLog(fmt::format("---------------------  timer destoryed, timer numbers:{}", timer_list.size()));
}

void TimerManager::ReleaseTimerManager() {
    for (const std::shared_ptr<Timer>& timer : timer_list) AddToRemove(timer->TimerName);
}

void TimerManager::StartGameTime() {
    // Must come before the first `UpdateGameTime`, which would otherwise overwrite the stored
    // total with a count from zero. Text that is not a number counts as 0.
    if (const auto stored = ConfigManager::Instance().GetValue(kPlayTimeKey)) {
        gameTotalTime = ParseNumber<int>(*stored).value_or(0);
    }
}

void TimerManager::UpdateGameTime() {
    const int currentMinute = static_cast<int>(World::Current().Time().realNow / 60);
    // Goes on only when the minute has changed: 59 s is minute 0 and 60 s is minute 1, which adds
    // one and saves.
    if (std::exchange(lastMinute, currentMinute) == currentMinute) return;
    ConfigManager::Instance().AddValue(kPlayTimeKey, std::to_string(++gameTotalTime));
    ConfigManager::Instance().Save();
}

// What a firing overshoots is not carried over: the next period counts from this frame.
void TimerManager::Tick(Timer& timer, float seconds) {
    const bool repeats = timer.Frequency > 0;
    timer.CurrentTime += seconds;
    // With a delay of 2 and a frequency of 5, it first fires after 2 s; the delay is then set to
    // 0, so 5 s apply from there on. Without a delay, a repeating timer waits one full period
    // first.
    if (timer.CurrentTime < (repeats && timer.DelayTime <= 0 ? timer.Frequency : timer.DelayTime)) return;
    timer.CurrentTime = 0;
    if (repeats) {
        timer.DelayTime = 0;
    } else {
        AddToRemove(timer.TimerName);
    }
    // On a copy, since the callback may destroy its own timer.
    Attempt([firing = timer] { firing.Notify(); });
}
