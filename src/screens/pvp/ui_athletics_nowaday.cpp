/*
 * Puts the arena rivals near the player's rank on up to six faces and sends a challenge straight
 * to the one tapped. Entering rebuilds the list of ranks from the arena record, and a later tap
 * looks its face up in that same list, so what is drawn and what is challenged agree. After a
 * battle, entering also has CUiAthleticsState show the result over this screen.
 */
#include "screens/pvp/ui_athletics_nowaday.h"

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "rules/records/player.h"
#include "screens/battle/combat_mgr.h"
#include "screens/pvp/rank_face.h"
#include "screens/pvp/ui_athletics.h"
#include "screens/pvp/ui_athletics_state.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiAthleticsNowaday>
    kScreenClass("ui_athletics_nowaday.CUiAthleticsNowaday");

constexpr int kFaceCount = 6;

} // namespace

CUiAthleticsNowaday::CUiAthleticsNowaday(const std::string& layout) : CWidget(layout) {
    onTap("close", [] { layout_mgr::switchState("athletics"); });
    for (int face = 1; face <= kFaceCount; ++face)
        onTap(format("challenge_%d", face), &CUiAthleticsNowaday::onChallenge, face);
}

void CUiAthleticsNowaday::enter(const std::string&, const std::string& previous) {
    onUpdataNowadayInfo();
    if (previous == "combat")
        layout_mgr::get<CUiAthleticsState>().onResult();
}

void CUiAthleticsNowaday::onUpdataNowadayInfo() {
    const Rivals rivals = arena().attk();
    // The player is entered under their own rank to stand in order among the rivals; at rank 0
    // nothing is added.
    if (arena().rank() > 0)
        rivals.set(arena().rank(), RivalView::of(player()));
    mNowadayList = rivals.keys();

    for (int number = 1; number <= kFaceCount; ++number) {
        Widget& face = at(format("face_%d", number));
        if (number > std::ssize(mNowadayList)) {
            face.setVisible(false);
            continue;
        }
        // Faces count from 1 and the list from 0: with ranks 7, 9 and 12, face 2 shows rank 9 and
        // faces 4 to 6 are hidden.
        const int rank = mNowadayList[number - 1];
        const bool isMe = rivals.at(rank).playerId() == player().id();
        drawRankFace(face, rank, rivals.at(rank));
        face.at(format("challenge_%d", number)).setVisible(!isMe);
        face.at("me").setVisible(isMe);
    }
}

void CUiAthleticsNowaday::onChallenge(int face) {
    ui_athletics::setAthFightState(true);
    ui_athletics::setReturnState("athletics_nowaday");
    // The id sent is the rank on the face, not a player id.
    network_mgr::send("StartBattle", Value::table({{"id", mNowadayList.at(face - 1)},
                                                   {"line", combat_mgr::occupiedPositions()},
                                                   {"type", CombatType::Pvp}}));
}

} // namespace qz
