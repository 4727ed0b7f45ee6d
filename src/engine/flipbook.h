#pragma once

#include "engine/action.h"
#include "engine/image.h"

namespace qz::engine {

/// A frame animation: pictures that a Sprite shows one after another.
struct Flipbook {
    /// An action for a Sprite, which stays on the last frame.
    Action play(double secondsPerFrame) const;

    std::vector<Image> frames;
};

} // namespace qz::engine
