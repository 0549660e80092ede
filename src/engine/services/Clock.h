#pragma once

#include "engine/core/DateTime.h"

/// The device's local wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

/// A clock that moves only when told to, for tests and tools.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start) : now(start) {}

    DateTime Now() const override { return now; }
    void Advance(TimeSpan span) { now = now + span; }

private:
    DateTime now;
};
