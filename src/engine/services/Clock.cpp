/*
 * Reads the system's UTC time and turns it into local civil time, keeping the fraction of a second
 * that `std::tm` cannot hold.
 */
#include "engine/services/Clock.h"

#include <ctime>

DateTime SystemClock::Now() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const CivilTime civil{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
    // 250,000,000 nanoseconds become 2,500,000 units.
    return DateTime::From(civil) + TimeSpan{now.tv_nsec / 100};
}
