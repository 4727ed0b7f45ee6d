#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace qz::soak {

/// The soak's own chance, apart from the game's. A seed gives the same throws everywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : mEngine(seed) {}

    /// From 0 to count - 1.
    std::size_t below(std::size_t count) { return mEngine() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    double between(double low, double high) {
        constexpr std::size_t kSteps = 1 << 30;
        return low + (high - low) * static_cast<double>(below(kSteps)) / kSteps;
    }
    template <class Range>
    const auto& among(const Range& range) {
        return range[below(std::size(range))];
    }

private:
    std::mt19937_64 mEngine;
};

} // namespace qz::soak
