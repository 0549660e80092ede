/*
 * Decides at the start of a run whether the daily tasks begin afresh, and stores the moments from
 * which offline time and time online are reckoned. `Init` has to run before those figures are
 * read, because they come from its stamps.
 */
#include "framework/time/TimeDifferenceManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/scene/World.h"
#include "framework/modules/PlayerAccount.h"

void TimeDifferenceManager::Init() {
    PlayerAccount& player = Seam<PlayerAccount>::Get();
    whetherTheSameDay = WhetherTheSameDays(player.LoadingTime());
    if (!whetherTheSameDay) {
        // Cleared first, so that the save which stamps the new day never holds the old day's tasks.
        player.CleanTask();
        player.SetLoadingTime(GetWebTime());
    }
    uptime = GetWebTime();
    offlineStamp = player.OfflineTime();
    offlineSub = {std::abs((offlineStamp - uptime).ticks)};
}

DateTime TimeDifferenceManager::GetWebTime() {
    return World::Current().Now();
}

bool TimeDifferenceManager::WhetherTheSameDays(DateTime SrcTime) {
    const CivilTime then = SrcTime.Civil();
    // Each field is compared by itself: 31 January read on 1 February fails on the month, although
    // 31 is the larger day.
    const CivilTime now = GetWebTime().Civil();
    return then.year >= now.year && then.month >= now.month && then.day >= now.day;
}

std::string TimeDifferenceManager::getDeltaTimeStr(DateTime start, DateTime end) {
    const std::int64_t seconds = getDeltaTime(start, end).ticks / TimeSpan::kTicksPerSecond;
    // 3725 seconds give "02:05" here and "01:02:05" below.
    const std::string belowAnHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? belowAnHour : fmt::format("{:02}:{}", seconds / 3600, belowAnHour);
}

int TimeDifferenceManager::Whole(double units) {
    // Clamped first, since casting a double beyond the range of int is undefined.
    return static_cast<int>(std::clamp<double>(units, INT_MIN, INT_MAX));
}
