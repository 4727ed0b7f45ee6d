#pragma once

#include <ostream>

#include "core/value.h"

namespace qz {

/// Lets GoogleTest show a Value's contents when an expectation fails.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.dump();
}

} // namespace qz
