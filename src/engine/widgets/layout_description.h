#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/value.h"
#include "engine/geometry.h"

namespace qz::engine {

/// A control of a layout once its styles, components, variables and repeats have been worked out.
/// It is of a built-in kind, its `rect` has become `corner` and `size`, and its colours are "#…".
struct ControlDescription {
    std::string kind;
    std::string name;
    std::string place; ///< the file and the way to the control, for errors
    Value keys;
    Vec2 shift; ///< how far this copy of a repeated control lies from the first
    std::vector<ControlDescription> children;
};

/// The text of a layout file; throws when there is none.
std::string readLayoutFile(std::string_view path);

/// Describes the root of a layout. Throws an Error that names `origin` and the place.
ControlDescription describeLayout(std::string_view json, std::string_view origin);

[[noreturn]] void failLayout(const std::string& place, const std::string& problem);

} // namespace qz::engine
