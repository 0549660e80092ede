#pragma once

#include <cstdint>
#include <functional>
#include <list>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"

/// The routines and delayed actions that are waiting, in the order in which they were started.
class Routines final : public Singleton<Routines> {
public:
    void Start(Component& owner, Routine routine);
    void Delay(Component& owner, float seconds, std::function<void()> action);
    void StopAll(const Component& owner);

    /// Goes on with everything whose wait is over.
    void Step();
    int Count() const { return static_cast<int>(waiting.size()); }

private:
    struct Waiting {
        /// Cleared when the entry has ended; it is freed later, never while it runs.
        Ref<Component> owner;
        Routine routine;
        std::function<void()> action;
        double wakeTime = 0;
        std::int64_t frame = 0;
    };

    static void Resume(Waiting& entry);
    static void Sleep(Waiting& entry, float seconds);

    std::list<Waiting> waiting;
};
