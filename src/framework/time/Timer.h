#pragma once

#include <string>

#include "framework/Args.h"
#include "framework/Callback.h"

/// A named timer that ticks in real time: once after its delay or, with a frequency, again and again.
struct Timer {
    using TimerHandler = Callback<>;
    using TimerArgsHandler = Callback<const ::Args&>;

    TimerHandler Handler;
    TimerArgsHandler ArgsHandler;
    float DelayTime = 0;
    /// Seconds between firings; 0 or less for a timer that fires once.
    float Frequency = 0;
    ::Args Args;
    /// Seconds since it last fired or was made.
    float CurrentTime = 0;
    std::string TimerName;

    void Notify() const {
        if (Handler) Handler();
        if (ArgsHandler) ArgsHandler(Args);
    }

    void CleanUp() { *this = {}; }
};
