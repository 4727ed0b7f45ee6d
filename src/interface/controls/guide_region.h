#pragma once

#include <optional>
#include <string>

#include "engine/widgets/widget.h"

namespace qz::novice_guide {

/// A rectangle of the window that a step names.
struct Region {
    engine::Rect area;
    /// The control, when the step named one by its path. Only its identity is of use: it may have
    /// been removed since.
    const engine::Node* widget = nullptr;

    bool empty() const { return area.width + area.height <= 0; }
    bool contains(engine::Vec2 point) const;
    /// The stricter test for releases, which leaves out the left and the lower edge.
    bool containsInset(engine::Vec2 point) const;
};

/// Reads "", "[x,y,w,h]" or "layout.control.child". Nothing, after an error line, when the text
/// names no rectangle.
std::optional<Region> resolveRegion(const std::string& text);

} // namespace qz::novice_guide
