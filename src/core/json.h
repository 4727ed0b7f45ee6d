#pragma once

#include <string>
#include <string_view>

#include "core/value.h"

namespace qz {

/// Reads JSON, with comments allowed. An array becomes a table with the keys 1, 2, 3...
/// Throws std::runtime_error naming `origin` (a file, say), the line and the column.
Value parseJson(std::string_view text, std::string_view origin);

/// A table whose keys are exactly 1, 2, 3... becomes an array, any other an object.
/// With an indent of 0 the text is one line.
std::string toJson(const Value& value, int indent = 0);

} // namespace qz
