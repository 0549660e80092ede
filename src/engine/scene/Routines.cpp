/*
 * Keeps routines and delayed actions in one list, and resumes those that are due whenever Step is
 * called. An entry ends by losing its owner, and only Step takes entries out, once its loop is
 * over.
 */
#include "engine/scene/Routines.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {
/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void Routines::Start(Component& owner, Routine routine) {
    // A std::list keeps this reference good even if the routine starts others while it runs.
    Resume(waiting.emplace_back(Waiting{.owner = owner, .routine = std::move(routine)}));
}

void Routines::Delay(Component& owner, float seconds, std::function<void()> action) {
    Sleep(waiting.emplace_back(Waiting{.owner = owner, .action = std::move(action)}), seconds);
}

void Routines::StopAll(const Component& owner) {
    for (Waiting& entry : waiting) {
        if (entry.owner == &owner) entry.owner = nullptr;
    }
}

void Routines::Step() {
    const FrameTime& time = World::Current().Time();
    for (Waiting& entry : waiting) {
        // The frame test makes a wait of 0 begun in frame 7 go on in frame 8 at the earliest, and
        // keeps entries added during this loop from running in it.
        if (entry.owner && entry.frame < time.frame && time.now + kTimeSlack >= entry.wakeTime) Resume(entry);
    }
    waiting.remove_if([](const Waiting& entry) { return !entry.owner; });
}

void Routines::Resume(Waiting& entry) {
    const Routine::Handle handle = entry.routine.handle;
    const bool ran = Attempt([&] { handle ? handle.resume() : entry.action(); });
    if (ran && handle && !handle.done()) {
        // If the routine stopped itself meanwhile, the owner stays null and Step still removes the
        // entry.
        Sleep(entry, handle.promise().wait);
    } else {
        entry.owner = nullptr;
    }
}

void Routines::Sleep(Waiting& entry, float seconds) {
    const FrameTime& time = World::Current().Time();
    entry.wakeTime = time.now + seconds;
    entry.frame = time.frame;
}
