#pragma once

#include "engine/geometry.h"

namespace qz::engine {

/// The colour that lies `progress` (0 to 1) of the way from one to the other.
constexpr Color blend(Color from, Color to, float progress) {
    const auto channel = [progress](float a, float b) {
        return static_cast<int>(a + (b - a) * progress);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

} // namespace qz::engine
