/*
 * Turns Unix times into day and week numbers, finds the next daily or weekly moment, and tests
 * whether now falls inside a window. Day and week numbers and nextDayTime go through periodNumber
 * with the fixed UTC+8 shift, while nextWeekTime, isSameDay and the check functions read the local
 * calendar from platform::clock, so their days can begin at different moments.
 */
#include "base/time_mgr.h"

#include "platform/clock.h"

namespace qz::time_mgr {
namespace {

namespace clock = platform::clock;

/// The epoch fell on a Thursday.
constexpr Time kEpochToMonday = 4 * kDay;
constexpr int kDaysInWeek = 7;

/// floor((time + shift) / length), without overflow for any time that a server may send.
Time periodNumber(Time time, Time shift, Time length) {
    // Taking the remainder before adding the shift keeps the sum small. Division rounds toward
    // zero, so a negative remainder needs one less: time -30000, shift 28800 and length 86400
    // leave rest at -1200 and give -1, not 0.
    const Time rest = time % length + shift;
    return time / length + rest / length - (rest % length < 0 ? 1 : 0);
}

int weekdayFromMonday(const clock::LocalTime& time) {
    // The clock counts Sunday as 1, so Sunday becomes 7 and Monday, its 2, becomes 1.
    return time.wday == 1 ? kDaysInWeek : time.wday - 1;
}

Time completed(const PartialTime& time) {
    const clock::LocalTime now = clock::localTime();
    return clock::toUnixTime({time.year.value_or(now.year), time.month.value_or(now.month),
                              time.day.value_or(now.day), time.hour.value_or(now.hour),
                              time.min.value_or(now.min), time.sec.value_or(now.sec)});
}

NextTime strictlyAfterNow(Time candidate, Time period) {
    const Time now = clock::now();
    // One added period is enough because the callers pass a candidate less than a period old. A
    // candidate equal to now also moves on, so secondsLeft is then the whole period and never 0.
    if (candidate <= now)
        candidate += period;
    return {candidate, candidate - now};
}

int minuteOfDay(int hour, int minute) {
    return hour * 60 + minute;
}

} // namespace

Time getDayByTime(Time time) {
    return periodNumber(time, kZoneOffset, kDay);
}

Time getWeekByTime(Time time) {
    return periodNumber(time, kZoneOffset - kEpochToMonday, kWeek);
}

Time dayBeginTime(Time time) {
    return getDayByTime(time) * kDay - kZoneOffset;
}

NextTime nextDayTime(int hour, int minute, int second) {
    return strictlyAfterNow(dayBeginTime(clock::now()) + hour * kHour + minute * kMinute + second,
                            kDay);
}

NextTime nextWeekTime(int wday, int hour, int minute, int second) {
    const clock::LocalTime today = clock::localTime();
    // Adding 7 keeps the remainder in 0 to 6: from Saturday (6) to Monday (1) it is (1 - 6 + 7) %
    // 7 = 2. The day passed on below may exceed the month's length, which toUnixTime has to carry
    // over.
    const int daysAhead = (wday - weekdayFromMonday(today) + kDaysInWeek) % kDaysInWeek;
    return strictlyAfterNow(
        clock::toUnixTime({today.year, today.month, today.day + daysAhead, hour, minute, second}),
        kWeek);
}

bool isSameDay(Time destTime, Time srcTime) {
    const clock::LocalTime dest = clock::localTime(destTime);
    const clock::LocalTime src = clock::localTime(srcTime);
    return dest.year == src.year && dest.month == src.month && dest.day == src.day;
}

bool isSameWeek(Time destTime, Time srcTime) {
    return periodNumber(destTime, 0, kWeek) == periodNumber(srcTime, 0, kWeek);
}

bool isInTime(const PartialTime& startTm, const PartialTime& endTm) {
    const Time now = clock::now();
    // An end bound with just hour 13 takes its minute and second from now, so at 13:20 it becomes
    // 13:20 and still holds.
    return completed(startTm) <= now && now <= completed(endTm);
}

bool checkDate(const DateRange& date) {
    // A range that lacks either bound counts as closed, not as open-ended.
    return date.min && date.max && isInTime(*date.min, *date.max);
}

bool checkTime(TimeOfDay min, TimeOfDay max) {
    const clock::LocalTime now = clock::localTime();
    const int minute = minuteOfDay(now.hour, now.min);
    // The window cannot wrap past midnight: 22:00 to 02:00 gives 1320 and 120, which no minute
    // satisfies. Seconds are ignored, so the last minute counts in full.
    return minuteOfDay(min.hour, min.min) <= minute && minute <= minuteOfDay(max.hour, max.min);
}

bool checkWeek(int week) {
    return weekdayFromMonday(clock::localTime()) == week;
}

} // namespace qz::time_mgr
