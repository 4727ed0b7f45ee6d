/*
 * Draws ladder faces from a rank and a player record, and asks for the lineup behind a rank.
 */
#include "screens/pvp/rank_face.h"

#include <algorithm>

#include "core/format.h"
#include "rules/global_resources.h"
#include "screens/social/player_rows.h"

namespace qz {

const std::string& headImage(int cardId) {
    const global::Path* icon = global::playerIcon.find(cardId);
    return icon ? *icon : global::noHeroIcon;
}

void drawRankFace(Widget& face, int rank, const RivalView& holder) {
    // The last frame serves ranks beyond the table and those below 1. If it is number 4, rank 2
    // gets frame 2, while ranks 9 and 0 get frame 4.
    const int plainFrame = global::rankQualityPath.last();
    face.setVisible(true);
    face.at("out_line")
        .setImage(global::rankQualityPath[rank >= 1 ? std::min(rank, plainFrame) : plainFrame]);
    face.at("rank").setNumber(rank);
    face.at("image").setImage(headImage(holder.cardId()));
    face.at("level").setVisible(holder.exists());
    face.at("lv").setNumber(holder.lv());
    face.at("name").setVisible(holder.exists());
    face.at("name").setText(holder.playerName());
}

Widget& drawBoardFace(Widget& board, int rank, const RivalView& holder) {
    Widget& face = board.at(format("face_%d", rank));
    drawRankFace(face, rank, holder);
    // A holder whose card is 0 cannot be tapped.
    face.at(format("CheckBox_%d", rank)).setTouchEnabled(holder.cardId() != 0);
    return face;
}

// An empty place in the ranking sends nothing.
void askForRankedLineup(int rank) {
    if (const RivalView holder = ranking().at(rank))
        askForLineup(holder.playerId());
}

} // namespace qz
