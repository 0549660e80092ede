#pragma once

#include <map>
#include <string>
#include <vector>

/// What a play-through came to. Times are minutes since the game was started.
struct Pacing {
    /// A stretch of play in which something did not happen.
    struct Gap {
        double from = 0;
        double minutes = 0;
    };
    struct Trips {
        int made = 0;
        int refilled = 0;

        Trips& operator+=(Trips more) { return *this = {made + more.made, refilled + more.refilled}; }
    };
    /// The state of the game at one moment.
    struct Sample {
        int level = 0;
        int exhibits = 0;
        double influence = 0;
        double gold = 0;
        double goldEarned = 0;
        double diamonds = 0;
        int goldPerSecond = 0;
        /// The gold for a night away.
        double offlineReward = 0;
    };

    static constexpr double kLongestGameMinutes = 600;

    /// When the last map and the last exhibit were both there.
    double CollectedAt() const;
    /// The most gold that ever lay unspent after the first half hour, as the minutes that it had taken to earn.
    int LargestHoardMinutes() const;
    /// The most that a night away would have paid after the first half hour, in minutes of the exhibits' income.
    double LargestOfflineMinutes() const;
    /// The aims of the game's pacing that this play missed. One that stops early is judged by the start alone.
    std::vector<std::string> MissedAims(bool playedToTheEnd) const;

    /// When each level and map was reached, each stand first filled, and the nth exhibit won.
    std::map<int, double> levelAt, mapAt, standAt, exhibitsAt;
    /// By map.
    std::map<int, Trips> trips;
    /// By minute; the last is of the moment at which the play ended.
    std::vector<Sample> samples;
    /// Without anything bought with gold, and without a new exhibit or museum level.
    Gap longestWithoutPurchase, longestWithoutNews;
    double minutes = 0;
};
