/*
 * Shows the friend requests that wait and sends the answers to them. InitFriendMsgList refills the
 * rows from the records and returns to the top. Both buttons end in answer and differ in the
 * request name they pass, but consent first goes through the check for room in onConsent.
 */
#include "screens/social/ui_friend_msg_list.h"

#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiFriendMsgList> kScreenClass("ui_friend_msg_list.CUiFriendMsgList");

} // namespace

CUiFriendMsgList::CUiFriendMsgList(const std::string& layout)
    : CPlayerRows(layout, {"consent", "repulse"}) {
    onRowTap(mListView, "consent", &CUiFriendMsgList::onConsent);
    // Refusing takes up no room, so it is bound straight to answer and works with a full friend
    // list.
    onRowTap(mListView, "repulse", &CUiFriendMsgList::answer, "AddFriendRefuse");
}

void CUiFriendMsgList::enter(const std::string&, const std::string&) {
    InitFriendMsgList();
}

void CUiFriendMsgList::InitFriendMsgList() {
    showPlayers(friendRequests().all(), true);
}

void CUiFriendMsgList::drawRow(Widget& row, int index) {
    CPlayerRows::drawRow(row, index);
    // These settings follow the base drawRow, so that it cannot overwrite them.
    row.at("attack_Clone").setText("请求：");
    row.at("friend_time").setText(onTimeManage(0, playerAt(index).time()));
    row.at("view").setVisible(false);
}

void CUiFriendMsgList::onConsent(int index) {
    if (friendList().isFull())
        return prompt::show("好友数量已达上限，请先扩充好友上限");
    answer(index, "AddFriendAgree");
}

void CUiFriendMsgList::answer(int index, const char* request) {
    network_mgr::send(request, Value::table({{"playerId", playerAt(index).playerId()}}));
}

} // namespace qz
