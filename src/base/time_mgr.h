#pragma once

#include <cstdint>
#include <optional>

/// Calendar arithmetic on Unix times. The game's day runs in UTC+8, and its
/// week begins on Monday.
namespace qz::time_mgr {

using Time = std::int64_t;

inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 3600;
inline constexpr Time kDay = 86400;
inline constexpr Time kWeek = 7 * kDay;
inline constexpr Time kZoneOffset = 8 * kHour;

constexpr Time dayToSecond(Time day) {
    return day * kDay;
}
constexpr Time minuteToSecond(Time minute) {
    return minute * kMinute;
}

Time getDayByTime(Time time);
Time getWeekByTime(Time time);
/// Midnight at the start of the game's day.
Time dayBeginTime(Time time);

struct NextTime {
    Time time = 0;
    Time secondsLeft = 0;
};

/// The next moment, strictly after now, at which the game's day shows this
/// time.
NextTime nextDayTime(int hour = 0, int minute = 0, int second = 0);
/// The same for a weekday (1 is Monday, 7 Sunday) and a local time of day.
NextTime nextWeekTime(int wday = 1, int hour = 0, int minute = 0, int second = 0);

/// By the device's own time zone.
bool isSameDay(Time destTime, Time srcTime);
/// By weeks since the epoch, which change on Thursdays at 00:00 UTC, unlike
/// getWeekByTime.
bool isSameWeek(Time destTime, Time srcTime);

/// A local date and time whose absent fields are those of now.
struct PartialTime {
    std::optional<int> year{}, month{}, day{}, hour{}, min{}, sec{};
};

struct DateRange {
    std::optional<PartialTime> min{}, max{};
};

struct TimeOfDay {
    int hour = 0;
    int min = 0;
};

// Whether now lies between two bounds, both included.
bool isInTime(const PartialTime& startTm, const PartialTime& endTm);
bool checkDate(const DateRange& date);
bool checkTime(TimeOfDay min, TimeOfDay max);

/// Whether today is this weekday (1 is Monday).
bool checkWeek(int week);

} // namespace qz::time_mgr
