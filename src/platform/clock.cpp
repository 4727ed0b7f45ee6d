#include "platform/clock.h"

#include "core/saturating.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>

namespace qz::platform::clock {
namespace {

constexpr std::int64_t kManualZoneOffset = 8 * 3600;
constexpr int kBaseYear = 1900;

ManualClock* manual = nullptr;

/// The fields of a time, as far as the year fits in an int.
std::optional<LocalTime> calendarTime(std::time_t time) {
    std::tm fields{};
    if (!(manual ? gmtime_r(&time, &fields) : localtime_r(&time, &fields)))
        return std::nullopt;
    if (fields.tm_year > std::numeric_limits<int>::max() - kBaseYear)
        return std::nullopt;
    return LocalTime{fields.tm_year + kBaseYear,
                     fields.tm_mon + 1,
                     fields.tm_mday,
                     fields.tm_hour,
                     fields.tm_min,
                     fields.tm_sec,
                     fields.tm_wday + 1};
}

/// Days from 1970-01-01 to the date, in the proleptic Gregorian calendar.
constexpr std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

/// The date's fields, at the time of day given.
constexpr LocalTime civil(int year, int month, int day, int hour, int min, int sec) {
    constexpr int kThursday = 4; // 1970-01-01, counting from Sunday as 0
    const std::int64_t weekday = (daysFromCivil(year, month, day) % 7 + 7 + kThursday) % 7;
    return {year, month, day, hour, min, sec, static_cast<int>(weekday) + 1};
}

/// The last and the first second of the years that the fields hold, whatever the time zone.
constexpr LocalTime kLatest = civil(std::numeric_limits<int>::max(), 12, 31, 23, 59, 59);
constexpr LocalTime kEarliest = civil(std::numeric_limits<int>::min() + kBaseYear, 1, 1, 0, 0, 0);

} // namespace

std::int64_t now() {
    return manual ? static_cast<std::int64_t>(std::floor(manual->unixTime())) : std::time(nullptr);
}

std::int64_t getms() {
    return static_cast<std::int64_t>(steadySeconds() * 1000);
}

double steadySeconds() {
    if (manual)
        return manual->elapsed();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double processorSeconds() {
    return manual ? manual->processor() : static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

LocalTime localTime(std::int64_t unixTime) {
    const std::time_t time = manual ? addSat(unixTime, kManualZoneOffset) : unixTime;
    if (const std::optional<LocalTime> local = calendarTime(time))
        return *local;
    // Beyond the years that the fields hold, the nearest day that they do.
    return time > 0 ? kLatest : kEarliest;
}

std::int64_t toUnixTime(const LocalTime& time) {
    std::tm fields{};
    fields.tm_year = subSat(time.year, kBaseYear);
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.min;
    fields.tm_sec = time.sec;
    fields.tm_isdst = -1;
    return manual ? timegm(&fields) - kManualZoneOffset : std::mktime(&fields);
}

ManualClock::ManualClock(std::int64_t unixTime)
    : mOuter(manual), mStart(static_cast<double>(unixTime)) {
    manual = this;
}

ManualClock::~ManualClock() {
    manual = mOuter;
}

} // namespace qz::platform::clock
