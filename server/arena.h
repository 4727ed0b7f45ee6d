// The arena's ladder. It starts out with the bots; a player joins at its foot on the first visit.
#pragma once

#include "server/area.h"

namespace qz::server {

/// 0 for a role that is not on the ladder.
int arenaRank(const Role& role);

/// Answers the request with an arena battle against that role, whatever their ranks.
void fightInArena(Request& request, Role& opponent);

} // namespace qz::server
