#pragma once

#include <cstdint>

#include "scenarios/bot/Pacing.h"

/// Watches a game being played and writes down its pacing.
class Journal {
public:
    void WatchFrame();
    void NoteTrip(int map, bool refilled);

    const Pacing& GetPacing() const { return pacing; }
    double Minutes() const { return pacing.minutes; }

private:
    /// Measures the time for which a rising count stands still.
    struct Stopwatch {
        void Watch(std::int64_t newCount, double now, Pacing::Gap& longest);

        std::int64_t count = 0;
        double since = 0;
    };

    void WatchProgress();

    Pacing pacing;
    Stopwatch purchases, news;
    double gold = 0;
    double goldEarned = 0;
    std::int64_t watchedSecond = -1;
};
