/*
 * Converts between calendar fields and a count of ticks by way of whole days and seconds. From and
 * Civil share kFirstDay as their zero, so they must change together.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::llround(seconds * kTicksPerSecond)};
}

DateTime DateTime::From(const CivilTime& civil, Kind kind) {
    const chrono::sys_days date = chrono::year{civil.year} / civil.month / civil.day;
    const int timeOfDay = (civil.hour * 60 + civil.minute) * 60 + civil.second;
    // 2 January of year 1 at 01:01:01 is 1 * 86400 + 3661 = 90061 seconds.
    return {((date - kFirstDay).count() * kSecondsPerDay + timeOfDay) * TimeSpan::kTicksPerSecond, kind};
}

CivilTime DateTime::Civil() const {
    // Drops any fraction of a second. 90061 then splits into day 1 and 3661, which reads 01:01:01.
    const std::int64_t seconds = ticks / TimeSpan::kTicksPerSecond;
    const chrono::year_month_day date{kFirstDay + chrono::days{seconds / kSecondsPerDay}};
    const auto timeOfDay = static_cast<int>(seconds % kSecondsPerDay);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            timeOfDay / 3600,
            timeOfDay / 60 % 60,
            timeOfDay % 60};
}
