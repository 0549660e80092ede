#pragma once

#include <compare>
#include <cstdint>

/// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and a time of day as a calendar and a clock show them.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A wall-clock moment in ticks since the start of the year 1, which is also the default and stands for "never".
/// The kind is only a label: moments compare by their ticks, and no time zone is ever applied.
struct DateTime {
    enum class Kind : std::uint8_t { Plain, Utc, Local };

    std::int64_t ticks = 0;
    Kind kind = Kind::Plain;

    static DateTime From(const CivilTime& civil, Kind kind = Kind::Local);
    CivilTime Civil() const;

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks, kind}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks, kind}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};
