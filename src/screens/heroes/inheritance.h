// What the three inheritance screens have in common. The hero list begins an inheritance, and
// keeps its destination and its candidates.
#pragma once

#include <vector>

#include "engine/animation.h"
#include "engine/widgets/widget.h"
#include "rules/records/item.h"

namespace qz::inheritance {

/// The card that inherits; it tests false when none is recorded.
ItemView destination();
/// The keys of the cards that can be consumed.
std::vector<int>& candidates();

/// Adds the looping figure that marks the empty place of the fodder.
engine::Animation& addSilhouette(const engine::Widget& place);
void openChooser();

} // namespace qz::inheritance
