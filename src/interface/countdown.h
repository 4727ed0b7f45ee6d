#pragma once

#include <cstdint>
#include <string>

namespace qz {

/// A number of seconds as a clock shows it; each part has at least two digits.
struct Countdown {
    explicit Countdown(std::int64_t seconds);

    /// "01:02:05"
    std::string text() const { return hour + ":" + min + ":" + sec; }

    std::string hour;
    std::string min;
    std::string sec;
};

} // namespace qz
