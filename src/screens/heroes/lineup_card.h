#pragma once

#include "engine/widgets/widget.h"
#include "rules/records/item.h"

namespace qz {

/// Draws one lineup position into the component `LineupCard`; a card that tests false empties it.
void drawLineupCard(engine::Widget& panel, const ItemView& card);

} // namespace qz
