#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace qz::platform::clock {
namespace {

constexpr std::int64_t kManualZoneOffset = 8 * 3600;
constexpr int kBaseYear = 1900;

ManualClock* manual = nullptr;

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
    const std::time_t time = manual ? unixTime + kManualZoneOffset : unixTime;
    std::tm fields{};
    if (!(manual ? gmtime_r(&time, &fields) : localtime_r(&time, &fields)))
        return {};
    return {fields.tm_year + kBaseYear,
            fields.tm_mon + 1,
            fields.tm_mday,
            fields.tm_hour,
            fields.tm_min,
            fields.tm_sec,
            fields.tm_wday + 1};
}

std::int64_t toUnixTime(const LocalTime& time) {
    std::tm fields{};
    fields.tm_year = time.year - kBaseYear;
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
