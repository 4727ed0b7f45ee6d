/*
 * Shows the first ten places of the arena's ladder and puts a ring on the player's own entry.
 * Entering asks the server for the ladder and, in the meantime, draws the ranking already held; if
 * that is empty, the ring and all ten faces are hidden.
 */
#include "screens/pvp/ui_athletics_rank.h"

#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/records/player.h"
#include "screens/pvp/rank_face.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiAthleticsRank> kScreenClass("ui_athletics_rank.CUiAthleticsRank");

constexpr int kBoardPlaces = 10;
constexpr const char* kRing = "images/effect/jingjiguangquan_01/jingjiguangquan_01.sam";
constexpr engine::Vec2 kHeadInFace{74, 121};

} // namespace

// The ring is added to mBoard, so mBoard has to stay declared before mRing in the class.
CUiAthleticsRank::CUiAthleticsRank(const std::string& layout)
    : CWidget(layout), mBoard(at("rank_view")),
      mRing(common_fun::addLoopingEffect(mBoard, kRing, {}, zorder::NoviceGuide)) {
    onTap("close", [] { layout_mgr::switchState("athletics"); });
    for (int rank = 1; rank <= kBoardPlaces; ++rank)
        onTap(format("CheckBox_%d", rank), askForRankedLineup, rank);
}

void CUiAthleticsRank::enter(const std::string&, const std::string&) {
    network_mgr::send("CS_QueryMatchRank");
    if (!ranking().empty())
        return onUpdataRankInfo(ranking());
    mRing.setVisible(false);
    for (int rank = 1; rank <= kBoardPlaces; ++rank)
        mBoard.at(format("face_%d", rank)).setVisible(false);
}

void CUiAthleticsRank::onUpdataRankInfo(const Rivals& info) {
    // Hidden first, because the player may have no place in the new ranking and the loop can only
    // show the ring.
    mRing.setVisible(false);
    for (int rank = 1; rank <= kBoardPlaces; ++rank) {
        const RivalView holder = info.at(rank);
        const Widget& face = drawBoardFace(mBoard, rank, holder);
        // An unheld place gives a view that tests false, so it is checked before its id is
        // compared.
        if (holder && holder.playerId() == player().id()) {
            mRing.setPosition(face.position() + kHeadInFace);
            mRing.setVisible(true);
        }
    }
}

} // namespace qz
