#pragma once

#include "assets/templates.h"

namespace qz::assets {

/// Plays the scores of sound templates and gives the bytes of a WAV file.
std::string recordSound(const std::vector<Layer>& layers, const Templates& templates);

} // namespace qz::assets
