#pragma once

#include "engine/widgets/widget.h"
#include "rules/global_resources.h"
#include "rules/records/item.h"

namespace qz {

/// Draws one of the player's cards into the component `HeroRow`: head, frame, element, name, level,
/// power, speed, stars, and the marks of the lineup and of the oracle.
void drawHeroRow(engine::Widget& row, const ItemView& card,
                 const global::Paths& frames = global::qualityPathSmall);

} // namespace qz
