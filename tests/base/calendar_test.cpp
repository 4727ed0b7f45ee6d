/*
 * Checks the calendar arithmetic at its edges: the turn of days and weeks in UTC+8, the next
 * occurrence of a time, inclusive ranges, and times whose year no longer fits. A manual clock
 * fixes the current time where a function reads it. The last test also goes through the system
 * clock under several time zones.
 */
#include "base/time_mgr.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace qz::time_mgr {
namespace {

constexpr Time kMondayMidnight = 1717948800; // 2024-06-10 00:00 in UTC+8, 16:00 in UTC

TEST(Calendar, DaysAndWeeksTurnAtMidnightInUtcPlus8) {
    // Days are counted in UTC+8: (1717948800 + 28800) / 86400 = 19884 exactly.
    EXPECT_EQ(getDayByTime(kMondayMidnight), 19884);
    EXPECT_EQ(getDayByTime(kMondayMidnight - 1), 19883);
    // One second before day 0 is day -1. Division that rounds toward zero would give 0 here and
    // make day 0 twice as long.
    EXPECT_EQ(getDayByTime(-kZoneOffset - 1), -1);
    EXPECT_EQ(getWeekByTime(kMondayMidnight), getWeekByTime(kMondayMidnight - 1) + 1);
    EXPECT_EQ(getWeekByTime(kMondayMidnight), getWeekByTime(kMondayMidnight + kWeek - 1));
    // `isSameWeek` does not follow `getWeekByTime`: it puts Monday's midnight in one week with the
    // second before it.
    EXPECT_TRUE(isSameWeek(kMondayMidnight, kMondayMidnight - 1));
    // Adding the zone offset to the largest time must not overflow into a negative day.
    EXPECT_GT(getDayByTime(INT64_MAX), 0);
}

TEST(Calendar, TheNextTimeIsStrictlyAfterNow) {
    platform::clock::ManualClock clock(kMondayMidnight);
    // At midnight itself the next midnight is a full day away, not 0 seconds.
    EXPECT_EQ(nextDayTime().secondsLeft, kDay);
    EXPECT_EQ(nextWeekTime().secondsLeft, kWeek);
    clock.advance(10 * kHour);
    EXPECT_EQ(nextDayTime(12, 30).time, kMondayMidnight + 12 * kHour + 30 * kMinute);
    // It is 10:00, so 9:00 has passed and the next one is tomorrow: 14 + 9 = 23 hours. Hour 24
    // means the coming midnight, 14 hours away.
    EXPECT_EQ(nextDayTime(9).secondsLeft, 23 * kHour);
    EXPECT_EQ(nextDayTime(24).secondsLeft, 14 * kHour);
    // Day 7 is Sunday, six days after this Monday at the same hour.
    EXPECT_EQ(nextWeekTime(7, 10).secondsLeft, 6 * kDay);
}

TEST(Calendar, RangesIncludeBothBounds) {
    const platform::clock::ManualClock clock(kMondayMidnight + 10 * kHour);
    EXPECT_TRUE(isInTime({.hour = 10}, {.hour = 10}));
    // On 10 June the lower bound, the 11th, is not reached yet.
    EXPECT_FALSE(isInTime({.day = 11}, {.month = 7}));
    EXPECT_FALSE(checkDate({.min = PartialTime{}}));
    EXPECT_TRUE(checkTime({9, 0}, {10, 0}));
    EXPECT_FALSE(checkTime({10, 1}, {11, 0}));
    EXPECT_TRUE(checkWeek(1));
    EXPECT_FALSE(isSameDay(kMondayMidnight, kMondayMidnight - 1));
}

/// The system clock's time zone, set for as long as it lives: a POSIX rule, such as "UTC0".
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // Copied into a string, because `setenv` may invalidate the pointer that `getenv`
        // returned.
        if (const char* outer = std::getenv("TZ"))
            mOuter = outer;
        setenv("TZ", rule, 1);
        // Makes the C library read the changed variable; the destructor needs the same call after
        // restoring it.
        tzset();
    }
    ~TimeZone() {
        if (mOuter)
            setenv("TZ", mOuter->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    // Empty when the variable was not set, in which case it is unset again and not left as an
    // empty string.
    std::optional<std::string> mOuter;
};

TEST(Calendar, ATimeBeyondTheYearsOfTheCalendarIsItsNearestDay) {
    using platform::clock::LocalTime;
    using platform::clock::localTime;
    using platform::clock::toUnixTime;
    const auto fields = [](const LocalTime& time) {
        return std::vector{time.year, time.month, time.day, time.hour,
                           time.min,  time.sec,   time.wday};
    };
    // Leaves out the time of day, which is not compared at the lower end.
    const auto date = [](const LocalTime& time) {
        return std::vector{time.year, time.month, time.day, time.wday};
    };
    constexpr LocalTime kLast{std::numeric_limits<int>::max(), 12, 31, 23, 59, 59};
    // The C library counts years from 1900 in an `int`, so the lowest year it can express is the
    // smallest `int` plus 1900.
    constexpr LocalTime kFirstDay{std::numeric_limits<int>::min() + 1900, 1, 1, 23};
    // The stepped clock, and the system clock in UTC, UTC+14 and UTC-12.
    for (const char* zone : {"", "UTC0", "EAST-14", "WEST+12"}) {
        SCOPED_TRACE(*zone ? zone : "stepped clock");
        std::optional<platform::clock::ManualClock> clock;
        // Just one of the two is made in each round, and it ends with the round, which puts the
        // outer clock or zone back. In a POSIX rule the sign counts westward, so "EAST-14" is
        // UTC+14.
        std::optional<TimeZone> timeZone;
        if (*zone)
            timeZone.emplace(zone);
        else
            clock.emplace();
        // The last second of the calendar, and the year 2^31 + 1899 and the last time there are
        // beyond it; at its start, the first day.
        const Time last = toUnixTime(kLast);
        const LocalTime atLast = localTime(last);
        EXPECT_EQ(fields(atLast).front(), kLast.year);
        // Every later time gives the same fields as the last second.
        for (const Time time : {last + 1, Time{67768000000000000}, INT64_MAX})
            EXPECT_EQ(fields(localTime(time)), fields(atLast)) << time;
        const LocalTime firstDay = localTime(toUnixTime(kFirstDay));
        EXPECT_EQ(fields(firstDay).front(), kFirstDay.year);
        EXPECT_EQ(date(localTime(INT64_MIN)), date(firstDay));
    }
}

} // namespace
} // namespace qz::time_mgr
