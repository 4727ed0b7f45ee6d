// Copies of a picture that lie hidden over it, and add their light to make it flash.
#pragma once

#include <string>

#include "engine/action.h"

namespace qz {

/// Gives `picture` that many copies of `image`, tagged from 1, unless it has them already.
void setLightCopies(engine::Node& picture, const std::string& image, int count);
/// Shows each copy and runs `action` on it.
void runLightCopies(const engine::Node& picture, const engine::Action& action);
/// Hides the copies again.
void hideLightCopies(const engine::Node& picture);

} // namespace qz
