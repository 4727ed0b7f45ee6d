#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace qz {

// Arithmetic on whole numbers that come from outside, such as the figures of a server's records.
// A result beyond the type's range is the nearest bound of the range: no figure, however extreme,
// overflows, and an ordinary one gives the plain result.

/// The number of the type `To` nearest to `number`; NaN gives `fallback`.
template <std::integral To>
constexpr To saturateCast(double number, To fallback = 0) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(number))
        return fallback;
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (number <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<To>(number);
}

template <std::integral To, std::integral From>
constexpr To saturateCast(From number) {
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(number, Limits::min()))
        return Limits::min();
    if (std::cmp_greater(number, Limits::max()))
        return Limits::max();
    return static_cast<To>(number);
}

template <std::integral Number>
constexpr Number addSat(Number left, Number right) {
    Number sum{};
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    return right < 0 ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
}

template <std::integral Number>
constexpr Number subSat(Number left, Number right) {
    Number difference{};
    if (!__builtin_sub_overflow(left, right, &difference))
        return difference;
    return right > 0 ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
}

} // namespace qz
