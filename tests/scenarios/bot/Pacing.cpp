/*
 * Turns the recorded times and samples of a play into a few figures and holds each against a range
 * of minutes. MissedAims gathers them and returns one line for each figure outside its range, so
 * an empty list means that all the aims it checked were met.
 */
#include "scenarios/bot/Pacing.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

constexpr double kLevelTwoBy = 5;
constexpr double kSecondHallBy = 20;
constexpr double kThirdHallBy = 90;
constexpr double kCollectedNotBefore = 180;
constexpr double kLongestWait = 15;
constexpr double kLargestHoard = 20;
constexpr double kLargestOfflineReward = 90;
/// A new game starts with a purse that nobody has earned.
constexpr std::size_t kOpeningMinutes = 30;

}  // namespace

// Both maps are sorted by key, so their last entries belong to the highest map and the highest
// count of exhibits. Neither map may be empty.
double Pacing::CollectedAt() const {
    return std::max(mapAt.rbegin()->second, exhibitsAt.rbegin()->second);
}

int Pacing::LargestHoardMinutes() const {
    std::size_t largest = 0;
    // Walks back from each minute until the gold earned since then covers the gold in hand. With
    // 100 earned a minute and 500 in hand, it stops 5 minutes back.
    for (std::size_t now = kOpeningMinutes; now < samples.size(); ++now) {
        std::size_t since = now;
        while (since > 0 && samples[now].goldEarned - samples[since].goldEarned < samples[now].gold) --since;
        largest = std::max(largest, now - since);
    }
    return static_cast<int>(largest);
}

double Pacing::LargestOfflineMinutes() const {
    double largest = 0;
    for (std::size_t now = kOpeningMinutes; now < samples.size(); ++now) {
        largest = std::max(largest, samples[now].offlineReward / samples[now].goldPerSecond / 60);
    }
    return largest;
}

std::vector<std::string> Pacing::MissedAims(bool playedToTheEnd) const {
    std::vector<std::string> missed;
    const auto within = [&missed](const char* what, double value, double least, double most) {
        if (value < least || value > most) {
            missed.push_back(fmt::format("{}: {:.1f} minutes, not {} to {}", what, value, least, most));
        }
    };
    // What has not happened yet has taken the whole play so far.
    const auto timeOf = [this](const std::map<int, double>& times, int key) {
        // A play stopped after 3 minutes without level 2 yields 3 and passes the limit of 5; one
        // stopped after 8 fails.
        return times.contains(key) ? times.at(key) : minutes;
    };
    within("level 2", timeOf(levelAt, 2), 0, kLevelTwoBy);
    within("an exhibit in hall 2", timeOf(standAt, 2), 0, kSecondHallBy);
    within("an exhibit in hall 3", timeOf(standAt, 3), 0, kThirdHallBy);
    within("the longest wait for a purchase", longestWithoutPurchase.minutes, 0, kLongestWait);
    within("the largest hoard of gold", LargestHoardMinutes(), 0, kLargestHoard);
    within("the largest offline reward", LargestOfflineMinutes(), 0, kLargestOfflineReward);
    if (playedToTheEnd) within("every map and exhibit", CollectedAt(), kCollectedNotBefore, kLongestGameMinutes);
    return missed;
}
