#include "base/time_mgr.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace qz::time_mgr {
namespace {

constexpr Time kMondayMidnight = 1717948800; // 2024-06-10 00:00 in UTC+8, 16:00 in UTC

TEST(Calendar, DaysAndWeeksTurnAtMidnightInUtcPlus8) {
    EXPECT_EQ(getDayByTime(kMondayMidnight), 19884);
    EXPECT_EQ(getDayByTime(kMondayMidnight - 1), 19883);
    EXPECT_EQ(getDayByTime(-kZoneOffset - 1), -1);
    EXPECT_EQ(getWeekByTime(kMondayMidnight), getWeekByTime(kMondayMidnight - 1) + 1);
    EXPECT_EQ(getWeekByTime(kMondayMidnight), getWeekByTime(kMondayMidnight + kWeek - 1));
    EXPECT_TRUE(isSameWeek(kMondayMidnight, kMondayMidnight - 1));
    EXPECT_GT(getDayByTime(INT64_MAX), 0);
}

TEST(Calendar, TheNextTimeIsStrictlyAfterNow) {
    platform::clock::ManualClock clock(kMondayMidnight);
    EXPECT_EQ(nextDayTime().secondsLeft, kDay);
    EXPECT_EQ(nextWeekTime().secondsLeft, kWeek);
    clock.advance(10 * kHour);
    EXPECT_EQ(nextDayTime(12, 30).time, kMondayMidnight + 12 * kHour + 30 * kMinute);
    EXPECT_EQ(nextDayTime(9).secondsLeft, 23 * kHour);
    EXPECT_EQ(nextDayTime(24).secondsLeft, 14 * kHour);
    EXPECT_EQ(nextWeekTime(7, 10).secondsLeft, 6 * kDay);
}

TEST(Calendar, RangesIncludeBothBounds) {
    const platform::clock::ManualClock clock(kMondayMidnight + 10 * kHour);
    EXPECT_TRUE(isInTime({.hour = 10}, {.hour = 10}));
    EXPECT_FALSE(isInTime({.day = 11}, {.month = 7}));
    EXPECT_FALSE(checkDate({.min = PartialTime{}}));
    EXPECT_TRUE(checkTime({9, 0}, {10, 0}));
    EXPECT_FALSE(checkTime({10, 1}, {11, 0}));
    EXPECT_TRUE(checkWeek(1));
    EXPECT_FALSE(isSameDay(kMondayMidnight, kMondayMidnight - 1));
}

TEST(Calendar, ATimeBeyondTheYearsOfTheCalendarIsItsNearestDay) {
    using platform::clock::localTime;
    constexpr int kTop = std::numeric_limits<int>::max();
    for (const bool stepped : {false, true}) {
        SCOPED_TRACE(stepped ? "stepped clock" : "system clock");
        std::optional<platform::clock::ManualClock> clock;
        if (stepped)
            clock.emplace();
        // The year 2^31 + 1899, and the last and first times there are.
        for (const Time time : {Time{67768000000000000}, INT64_MAX}) {
            const platform::clock::LocalTime local = localTime(time);
            EXPECT_EQ(local.year, kTop);
            EXPECT_EQ(local.month, 12);
            EXPECT_EQ(local.day, 31);
        }
        const platform::clock::LocalTime earliest = localTime(INT64_MIN);
        EXPECT_EQ(earliest.year, std::numeric_limits<int>::min() + 1900);
        EXPECT_EQ(earliest.month, 1);
    }
}

} // namespace
} // namespace qz::time_mgr
