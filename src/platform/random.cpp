/*
 * Draws numbers from one generator shared by the whole process; a flag beside it decides whether
 * reseed() may restart the sequence.
 */
#include "platform/random.h"

#include <random>

namespace qz::platform::random {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

bool& isFixed() {
    static bool fixed = false;
    return fixed;
}

} // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

void fix(std::optional<std::uint64_t> value) {
    isFixed() = value.has_value();
    if (value)
        seed(*value);
}

void reseed(std::uint64_t value) {
    if (!isFixed())
        seed(value);
}

int between(int low, int high) {
    // The distribution requires low <= high, so an empty range returns early and draws nothing
    // from the generator.
    return low < high ? std::uniform_int_distribution<int>(low, high)(generator()) : low;
}

double unit() {
    return std::uniform_real_distribution<double>()(generator());
}

double uniform(double low, double high) {
    return low + (high - low) * unit();
}

} // namespace qz::platform::random
