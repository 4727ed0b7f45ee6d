#pragma once

#include <cstdint>

/// The device's clocks. Nothing else reads the time, so a ManualClock makes a
/// run repeat exactly.
namespace qz::platform::clock {

/// The system clock, in whole Unix seconds.
std::int64_t now();
/// A clock that never jumps, in milliseconds from an arbitrary start.
std::int64_t getms();
/// The same clock in seconds, at its full resolution.
double steadySeconds();
/// The processor time that the process has used, in seconds.
double processorSeconds();

/// A date and time as the device's time zone shows it.
struct LocalTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0;
    int min = 0;
    int sec = 0;
    int wday = 0; ///< 1 (Sunday) to 7; toUnixTime ignores it
};

LocalTime localTime(std::int64_t unixTime = now());
/// Fields out of range carry over: day 0 is the last day of the month before.
std::int64_t toUnixTime(const LocalTime& time);

/// While one lives it stands in for all the clocks above, in the time zone
/// UTC+8.
class ManualClock {
public:
    static constexpr std::int64_t kDefaultStart = 1718157600; // Wednesday 2024-06-12 10:00

    explicit ManualClock(std::int64_t unixTime = kDefaultStart);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(double seconds) { mElapsed += seconds; }
    /// Moves the system clock only, as a player who sets the date does.
    void setNow(std::int64_t unixTime) { mStart = static_cast<double>(unixTime) - mElapsed; }
    void useProcessor(double seconds) { mProcessor += seconds; }

    double unixTime() const { return mStart + mElapsed; }
    double elapsed() const { return mElapsed; }
    double processor() const { return mProcessor; }

private:
    ManualClock* mOuter;
    double mStart;
    double mElapsed = 0;
    double mProcessor = 0;
};

} // namespace qz::platform::clock
