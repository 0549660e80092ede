#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/ComponentSingleton.h"

/// The device's local time, spans and countdown texts, and the daily reset, which is due at most once per start.
class TimeDifferenceManager final : public ComponentSingleton<TimeDifferenceManager> {
public:
    /// Starts the daily tasks afresh if a new day has begun, and notes how long the game was closed.
    void Init();

    static DateTime GetWebTime();

    /// Whether year, month and day are each no smaller than today's; for a past moment, whether it was today.
    static bool WhetherTheSameDays(DateTime SrcTime);
    /// No daily reset was due at this start. False before `Init`.
    bool WhetherTheSameDay() const { return whetherTheSameDay; }

    /// Never negative.
    static TimeSpan getDeltaTime(DateTime start, DateTime end) { return start < end ? end - start : TimeSpan{}; }
    /// "mm:ss", or "hh:mm:ss" from one hour on.
    static std::string getDeltaTimeStr(DateTime start, DateTime end);

    /// From the offline stamp as it was found to the start of this run; zero if the clock was set back.
    TimeSpan TimeAway() const { return getDeltaTime(offlineStamp, uptime); }

    // The distance between those two moments, whichever is the earlier, in whole units.
    int OfflineDays() const { return Whole(offlineSub.TotalDays()); }
    int OfflineHours() const { return Whole(offlineSub.TotalHours()); }
    int OfflienMinutes() const { return Whole(offlineSub.TotalMinutes()); }
    int OfflineSeconds() const { return Whole(offlineSub.TotalSeconds()); }
    double HoursProfit(double profit) const { return profit * OfflineHours(); }
    double MinutesProfit(double profit) const { return profit * OfflienMinutes(); }
    double SecondsProfit(double profit) const { return profit * OfflineSeconds(); }
    double SemihProfit(double profit) const { return 2 * HoursProfit(profit); }
    double HalfAMinuteProfit(double profit) const { return 2 * MinutesProfit(profit); }

    /// Since the start of this run.
    TimeSpan ObtainTimeDifference() const { return GetWebTime() - uptime; }
    int OnlineHours() const { return Whole(ObtainTimeDifference().TotalHours()); }
    int OnlineMinutes() const { return Whole(ObtainTimeDifference().TotalMinutes()); }

    static TimeSpan CountDown(DateTime target) { return getDeltaTime(GetWebTime(), target); }
    static DateTime TargetTime(double minutes) { return GetWebTime() + TimeSpan::FromMinutes(minutes); }
    static bool CompareTime(DateTime target) { return GetWebTime() >= target; }

private:
    static int Whole(double units);

    DateTime offlineStamp;
    TimeSpan offlineSub;
    DateTime uptime;
    bool whetherTheSameDay = false;
};
