#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>

namespace qz::engine {

struct ImageHeader {
    Size size;
    std::optional<Insets> insets;
};

/// Reads only the first chunks of a PNG; other formats are decoded. Throws std::runtime_error.
ImageHeader readImageHeader(const std::string& file);

} // namespace qz::engine
