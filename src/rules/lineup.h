// The six positions of a lineup. The client predicts with these rules and the server decides.
#pragma once

#include <map>

#include "rules/records/item.h"
#include "rules/records/player.h"

namespace qz {

/// Position (1 to 6) to the key of the card that stands there.
using Lineup = std::map<int, int>;

Lineup lineupOf(const PlayerView& owner);

/// Puts a card at a position. If it stood at another, whoever it displaces goes there.
void placeCard(Lineup& lineup, int card, int position);

/// The payload of `FitCard`, and an entry of `CS_FitCardAll`.
Value fitCardMove(int card, int position);

/// The strongest defenders for positions 1 to 3 and attackers for 4 to 6; a row that is short
/// takes those left over from the other. A position for which no card is found has no entry.
Lineup recommendedLineup(const BagView& cards);

} // namespace qz
