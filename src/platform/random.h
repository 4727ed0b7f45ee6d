#pragma once

#include <cstdint>
#include <optional>

/// The game's one source of chance. It starts from the system's entropy unless
/// it is seeded.
namespace qz::platform::random {

void seed(std::uint64_t value);
/// Seeds the run with `value`, so that it repeats exactly and reseed() changes nothing; or, with
/// none, leaves the numbers to chance and to reseed().
void fix(std::optional<std::uint64_t> value);
/// Starts the numbers anew from `value`, unless the run is fixed.
void reseed(std::uint64_t value);

/// A whole number from `low` to `high`, both included; `low` when the range is
/// empty.
int between(int low, int high);
/// A real number in [0, 1).
double unit();
/// A real number in [low, high).
double uniform(double low, double high);

} // namespace qz::platform::random
