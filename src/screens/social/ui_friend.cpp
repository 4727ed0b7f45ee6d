/*
 * Runs the frame shared by the three friend states: it marks the tab of the current state, asks
 * the server for friends and requests, and shows the counters and the boxes. A tab tap only
 * switches the layout state, and enter then draws what the new state needs. The counters are
 * fields that updateFriendInfo or setAugment fill and onUpdateFriendAugment draws, so
 * updateFriendInfo has no visible effect until a draw follows. onFriendListOperate keeps the id
 * and name that the buttons of the friend box use later.
 */
#include "screens/social/ui_friend.h"

#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/global.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/social/player_rows.h"
#include "screens/store/ui_shop.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiFriend> kScreenClass("ui_friend.CUiFriend");

struct Tab {
    const char* name;
    const char* state;
    const char* caption;
    const char* selectedCaption;
};

// The name is the control under "tabs" and the argument of onSwitchPanel; the state is what
// layout_mgr switches to. A tap on "seek_friend", for example, leads to the state "friend_msg".
constexpr Tab kTabs[] = {
    {"friend", "friends", "loadui/widgets/words_friend01.png",
     "loadui/widgets/words_friend01_x.png"},
    {"seek_friend", "friend_msg", "loadui/widgets/words_apply.png",
     "loadui/widgets/words_apply_x.png"},
    {"add_friend", "friend_add", "loadui/widgets/words_add03.png",
     "loadui/widgets/words_add03x.png"},
};

constexpr engine::Vec2 kHintPosition{195, 775};

} // namespace

CUiFriend::CUiFriend(const std::string& layout)
    : CWidget(layout), mAugmentBox(*this, root(), "layouts/augment_friend.json"),
      mMessageBox(*this, root(), "layouts/friend_operate.json"), mChatmsg(*this, root()),
      mHint(common_fun::addLoopingEffect(at("view"),
                                         "images/effect/zhuti_tishiguang/zhuti_tishiguang.sam",
                                         kHintPosition, zorder::EffectLayer0)) {
    mHint.setVisible(false);
    for (const Tab& tab : kTabs)
        onTap(at("tabs").at(tab.name), &CUiFriend::onSwitchPanel, tab.name);
    onTap("search.ensure", &CUiFriend::onQuestPlayer);

    at("augment_Box.ensure.ImageView").setImage(global::SureButtonImage.Normal);
    onTap("augment", &CUiFriend::onAugment);
    onTap("augment_Box.ensure", &CUiFriend::onAugmentEnsure);
    onTap("augment_Box.top_up", &CUiFriend::onTopUp);
    onTap("augment_Box.close", [this] { mAugmentBox.hide(); });

    onTap("friend_Box.close", [this] { mMessageBox.hide(); });
    // The id is read at the time of the tap, so it is that of the friend whose box was opened
    // last.
    onTap("friend_Box.check_team", [this] { askForLineup(mFriendId); });
    onTap("friend_Box.leave_msg", &CUiFriend::onLeaveMessage);
    onTap("friend_Box.del_friend", &CUiFriend::onDeleteFriend);
}

bool CUiFriend::isFriendState(std::string_view state) {
    // One side is a string_view, so this compares characters and not the pointers held in the
    // table.
    return std::ranges::any_of(kTabs, [&](const Tab& tab) { return tab.state == state; });
}

void CUiFriend::enter(const std::string& state, const std::string& previous) {
    drawTabs(state);
    // A move from one tab to another, such as from "friends" to "friend_add", only redraws the
    // tabs. The requests below go out when the frame is entered from some other state.
    if (isFriendState(previous))
        return;
    network_mgr::send("QuestFriends");
    network_mgr::send("QuestFriendsQuest");
    // Draws the numbers held so far, which are zeros if neither updateFriendInfo nor setAugment
    // has run yet.
    onUpdateFriendAugment();
}

void CUiFriend::leave(const std::string&, const std::string&) {
    mAugmentBox.hide();
    updatefriendList();
}

void CUiFriend::process(double) {
    // The hint is polled, so it follows the requests as they come and go without a call from
    // elsewhere. Outside the friend states it is left as it was.
    if (isFriendState(layout_mgr::state()))
        mHint.setVisible(!friendRequests().empty());
}

void CUiFriend::drawTabs(std::string_view state) {
    for (const Tab& tab : kTabs) {
        const bool chosen = tab.state == state;
        Widget& control = at("tabs").at(tab.name);
        control.setSelected(chosen);
        // The chosen tab takes no taps, so a tap cannot switch to the state that is already shown.
        control.setTouchEnabled(!chosen);
        control.at("ImageView").setImage(chosen ? tab.selectedCaption : tab.caption);
    }
    at("give").setVisible(state == "friends");
    at("search").setVisible(state == "friend_add");
    at("name.seek_name").setText("");
}

void CUiFriend::updateFriendInfo() {
    const FriendListView friends = friendList();
    mFriendSum = friends.num();
    mAugmentFriendSum = friends.times();
    mFriendNum = friends.max();
    mGiveSum = player().giveTimes();
}

void CUiFriend::setAugment(int max, int times) {
    mFriendNum = max;
    mAugmentFriendSum = times;
    onUpdateFriendAugment();
}

void CUiFriend::onUpdateFriendAugment() {
    at("friend_sum").setNumber(mFriendSum);
    at("friend_num").setNumber(mFriendNum);
    at("give_sum").setNumber(mGiveSum);
}

const global::FriendExpansion* CUiFriend::nextExpansion() const {
    // Expansions are found by their ordinal: with 2 bought, key 3 is looked up. The sum is made in
    // 64 bits, so even the largest int cannot overflow.
    return global::AddFriend.find(std::int64_t{mAugmentFriendSum} + 1);
}

void CUiFriend::updatefriendList() {
    mMessageBox.hide();
    mChatmsg.close();
}

void CUiFriend::onSwitchPanel(std::string_view name) {
    for (const Tab& tab : kTabs)
        if (tab.name == name)
            layout_mgr::switchState(tab.state);
}

void CUiFriend::onQuestPlayer() {
    Widget& field = at("name.seek_name");
    const std::string name = field.text();
    field.setText("");
    // An empty name, or one with a space in it such as "ab c", sends nothing; the field has been
    // cleared by then in either case.
    if (!name.empty() && name.find(' ') == std::string::npos)
        network_mgr::send("QuestPlayer", Value::table({{"name", name}}));
}

void CUiFriend::onAugment() {
    const auto* expansion = nextExpansion();
    if (!expansion)
        return prompt::show("好友扩充已达上限");
    at("grade_Clone")
        .setText(format("花费%d星元好友上限将增加%d人", expansion->rmb, expansion->num));
    mAugmentBox.open();
}

void CUiFriend::onAugmentEnsure() {
    mAugmentBox.hide();
    // Looked up again instead of kept from onAugment, because setAugment may have changed the
    // count while the box was open. The price checked is then that of the expansion that is next
    // now.
    const auto* expansion = nextExpansion();
    if (expansion && canAffordRmb(expansion->rmb, "你当前持有的星元数量不足，是否前往充值？"))
        network_mgr::send("AddFriendNum");
}

void CUiFriend::onTopUp() {
    CUiShop::switchPanel("purchase");
}

void CUiFriend::onFriendListOperate(const PlayerSummaryView& info) {
    // Copied into fields, because the buttons of the box need them after this call has ended.
    mFriendId = info.playerId();
    mFriendName = info.playerName();
    at("friend_Box.name").setText(mFriendName);
    at("friend_Box.vip_grade").setNumber(info.vip());
    mMessageBox.open();
}

void CUiFriend::onLeaveMessage() {
    mMessageBox.hide();
    mChatmsg.open(mFriendName);
}

void CUiFriend::onDeleteFriend() {
    mMessageBox.hide();
    network_mgr::send("DeleteFriend", Value::table({{"playerId", mFriendId}}));
}

} // namespace qz
