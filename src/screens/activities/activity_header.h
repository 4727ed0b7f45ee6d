// The component `ActivityHeader`: the player's level and vitals beside a strip of icons.
#pragma once

#include "interface/widget.h"

namespace qz::activity_header {

inline constexpr const char* kIconLayout = "layouts/active_node.json";
inline constexpr double kIconSpacing = 6;

/// `level` is the name of the header's label of the level.
void drawVitals(Widget& header, const char* level);
/// An icon of the strip glows, in the layer `glowZ`, while it holds something to take, and is
/// ringed while it is chosen.
void drawMarks(Widget& icon, bool glows, bool chosen, int glowZ);
/// Takes the chosen icon's ring off.
void dropRing(Widget& icon);

} // namespace qz::activity_header
