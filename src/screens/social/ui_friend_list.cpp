/*
 * Shows the sorted friends, opens the box of one friend through CUiFriend, and sends free draws as
 * gifts. onFriendManage rebuilds the rows and takes the gift count from the player record, and
 * drawRow chooses the look of the give button by that count. onGive lowers the count before it
 * sends, and the callback it hands to mGifts rebuilds everything from the records.
 */
#include "screens/social/ui_friend_list.h"

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/social/ui_friend.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiFriendList> kScreenClass("ui_friend_list.CUiFriendList");

} // namespace

CUiFriendList::CUiFriendList(const std::string& layout) : CPlayerRows(layout, {"operate", "give"}) {
    onRowTap(mListView, "operate", &CUiFriendList::onOperate);
    onRowTap(mListView, "give", &CUiFriendList::onGive);
}

void CUiFriendList::enter(const std::string&, const std::string&) {
    onFriendManage(true);
}

void CUiFriendList::InitFriendList() {
    onFriendManage(false);
    // The friend whose box is open may no longer be in the list, so the boxes are closed too.
    layout_mgr::get<CUiFriend>().updatefriendList();
}

void CUiFriendList::onFriendManage(bool fromTop) {
    mGiveSum = player().giveTimes();
    std::vector<PlayerSummaryView> friends = friendList().info().all();
    // Sorts by the pair of online and level, highest first: a friend online at level 5 comes
    // before one offline at level 60. Equal pairs keep the order of the records.
    std::ranges::stable_sort(friends, std::greater{}, [](const PlayerSummaryView& other) {
        return std::pair(other.isOnline(), other.playerLv());
    });
    showPlayers(friends, fromTop);
}

void CUiFriendList::drawRow(Widget& row, int index) {
    CPlayerRows::drawRow(row, index);
    const bool canGive = mGiveSum > 0;
    row.at("give").setImage(canGive ? global::ButtonPath.Normal : global::ButtonPath.Gray);
    row.at("give.ImageView")
        .setImage(canGive ? "loadui/widgets/words_send02.png"
                          : "loadui/widgets/words_send02_g.png");
}

void CUiFriendList::onOperate(int index) {
    layout_mgr::get<CUiFriend>().onFriendListOperate(playerAt(index));
}

void CUiFriendList::onGive(int index) {
    // drawRow only changes the pictures of the button, so a tap still arrives with no gifts left
    // and is refused here.
    if (mGiveSum <= 0)
        return prompt::show("赠送抽卡次数不足");
    prompt::show(format("已赠送%s一次免费抽卡次数", playerAt(index).playerName()));
    --mGiveSum;
    mListView.refresh();
    // Never released: several gifts may be under way, and any of them can be refused.
    mGifts.engage([this] { onFriendManage(false); });
    network_mgr::send("CS_GiveSummonTimes", Value::table({{"id", playerAt(index).playerId()}}));
}

} // namespace qz
