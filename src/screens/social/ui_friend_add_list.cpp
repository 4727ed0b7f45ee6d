/*
 * Lists the players found by search or by a shake, sends friend requests to them, and turns a
 * shake into a request to the server. Both enter and InitFriendAddList go through present, which
 * fills the rows and arms one shake; leave disarms it. onFace sets mIsCheckTeam, so the next enter
 * shows the found players again instead of an empty list.
 */
#include "screens/social/ui_friend_add_list.h"

#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/shake.h"
#include "network/network_mgr.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiFriendAddList> kScreenClass("ui_friend_add_list.CUiFriendAddList");

} // namespace

CUiFriendAddList::CUiFriendAddList(const std::string& layout) : CPlayerRows(layout, {"invite"}) {
    onRowTap(mListView, "invite", &CUiFriendAddList::onInvite);
}

void CUiFriendAddList::enter(const std::string&, const std::string&) {
    // The exchange reads and clears the flag in one step, so it serves a single return; a later
    // visit starts empty again.
    if (std::exchange(mIsCheckTeam, false))
        InitFriendAddList();
    else
        present({});
}

void CUiFriendAddList::leave(const std::string&, const std::string&) {
    shake::closeShake(this);
}

void CUiFriendAddList::InitFriendAddList() {
    present(foundPlayers().all());
}

void CUiFriendAddList::present(const std::vector<PlayerSummaryView>& players) {
    showPlayers(players, true);
    shake::shakeSpecifiedNumber(1, this, [this](int) { return onRock(); });
}

/// One shake sends one request; its answer arms the next.
bool CUiFriendAddList::onRock() {
    network_mgr::send("CS_RockFriend");
    return false;
}

void CUiFriendAddList::onInvite(int index) {
    if (friendList().isFull())
        return prompt::show("好友数量已满，请先扩充好友上限");
    network_mgr::send("AddFriend", Value::table({{"name", playerAt(index).playerName()}}));
}

void CUiFriendAddList::onFace(int index) {
    mIsCheckTeam = true;
    CPlayerRows::onFace(index);
}

} // namespace qz
