// The component `RankFace`: a player on the arena's ladder.
#pragma once

#include "engine/widgets/widget.h"
#include "rules/records/pvp.h"

namespace qz {

/// The picture of a player's head; the placeholder for an index that names none.
const std::string& headImage(int cardId);

/// Without a holder the face shows only its rank and the placeholder.
void drawRankFace(engine::Widget& face, int rank, const RivalView& holder);

/// Draws `face_RANK` below `board`, whose check box then leads to the holder's lineup.
engine::Widget& drawBoardFace(engine::Widget& board, int rank, const RivalView& holder);

/// Asks for the lineup of the player at that place of the stored ranking.
void askForRankedLineup(int rank);

} // namespace qz
