#pragma once

#include "consts/egame.h"
#include "rules/records/player.h"

namespace qz {

/// Whether the player's VIP level allows another stamina or energy potion today.
bool isBelowPotionCap(const PlayerView& drinker, ToolRegainAttrType kind);

} // namespace qz
