// Friends, friend requests, mail and chat.

#include "base/data_mgr.h"
#include "base/log.h"
#include "interface/gift_bag.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "rules/reward_list.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_main.h"
#include "screens/social/ui_chat.h"
#include "screens/social/ui_friend.h"
#include "screens/social/ui_friend_add_list.h"
#include "screens/social/ui_friend_list.h"
#include "screens/social/ui_friend_msg_list.h"
#include "screens/social/ui_msg_mail.h"

namespace qz::netclient {
namespace {

/// The records of a payload as a list without gaps.
Value packed(const Value& records) {
    // Entries that are no tables are dropped and the rest move up: A, a number, B becomes A at 1
    // and B at 2. Change::positionIn needs this, as it stops at the first gap.
    std::vector<Value> list = records.values();
    std::erase_if(list, [](const Value& record) { return !record.isTable(); });
    return Value::list(list);
}

/// The one change that a change set asks for.
struct Change {
    FriendType type{};
    Value record;

    explicit Change(const Value& msg) {
        // The first key that holds a table wins, in the order Add, Del, Update, so a message with
        // both an Add and a Del is treated as an Add. With none of them, record stays empty.
        for (const FriendType candidate : {FriendType::Add, FriendType::Del, FriendType::Update}) {
            if (msg[candidate].isTable()) {
                type = candidate;
                record = msg[candidate];
                break;
            }
        }
    }

    /// Of the first entry with the record's `key`; 0 without one.
    int positionIn(const Value& list, const char* key) const {
        // Positions start at 1, which leaves 0 free to mean "not found". With the keys 7, 9, 4 in
        // the list, a record with 9 gives 2 and one with 5 gives 0.
        for (int position = 1; list.has(position); ++position)
            if (list[position][key] == record[key])
                return position;
        return 0;
    }

    void applyTo(const Value& list, const char* key) const {
        // Add ignores the position and puts the record at the front. An Update whose entry is not
        // in the list is dropped, not added.
        const int position = positionIn(list, key);
        if (type == FriendType::Add)
            list.insertAt(1, record);
        else if (type == FriendType::Del)
            list.removeAt(position);
        else if (type == FriendType::Update && position > 0)
            list.set(position, record);
    }
};

/// Calls a method of a screen while the state is that screen's own.
template <class Screen>
void inState(std::string_view state, void (Screen::*method)()) {
    // The state is tested first, so the screen isn't even fetched while another one is showing.
    if (layout_mgr::state() == state)
        (layout_mgr::get<Screen>().*method)();
}

/// The frame's counters, taken afresh from the records.
void redrawCounters() {
    CUiFriend& frame = layout_mgr::get<CUiFriend>();
    frame.updateFriendInfo();
    frame.onUpdateFriendAugment();
}

void toastInGame(std::string_view text) {
    // A loaded "status" layout is the sign that the game is on; without it the text is dropped,
    // not kept for later.
    if (layout_mgr::loaded("status"))
        prompt::show(text);
}

void recountFriends() {
    data_mgr::get("friend_list").set("num", friendList().num());
}

void onQuestFriendsRet(const Value& msg) {
    // What set() hands back is the stored record, so the next line replaces the list inside the
    // store. The list must be packed before the recount and the redraw that read it.
    const Value list = data_mgr::set("friend_list", msg.isTable() ? msg : Value());
    list.set(FriendListView::kInfo, packed(msg[FriendListView::kInfo]));
    recountFriends();
    if (layout_mgr::state() == "friends") {
        layout_mgr::get<CUiFriendList>().InitFriendList();
        redrawCounters();
    }
}

void onSyncFriendOp(const Value& msg) {
    const Change change(msg);
    // Del and Update need a list that has already arrived. An Add may come before it: ensure()
    // below then provides the list to insert into.
    const bool changesAnEntry = change.type == FriendType::Del || change.type == FriendType::Update;
    if (changesAnEntry && !friendList().info())
        return;
    if (change.type == FriendType::Add)
        toastInGame("添加好友成功");
    change.applyTo(friendList().info().ensure(), PlayerSummaryView::kPlayerId);
    recountFriends();
    // The counters are redrawn in any of the friend states, the list itself only in "friends".
    // Both come after the recount, so that they show the new number.
    if (CUiFriend::isFriendState(layout_mgr::state()))
        redrawCounters();
    inState("friends", &CUiFriendList::InitFriendList);
}

void onDeleteFriendRet(const Value& msg) {
    // Changes no record; an entry leaves the list through the Del of a SyncFriendOp.
    log::info("%s removed the player from their friends", PlayerSummaryView(msg).playerName());
}

void onAddFriendNumRet(const Value& msg) {
    if (!isOk(msg))
        return onOpResultCode(resultOf(msg));
    // The reply names its two numbers as the friend list does, so the same view reads both. They
    // go into the record and to the screen.
    const FriendListView room(msg);
    friendList().setMax(room.max());
    friendList().setTimes(room.times());
    layout_mgr::get<CUiFriend>().setAugment(room.max(), room.times());
}

void onGiveSummonTimesRet(const Value& msg) {
    if (!accepted(msg))
        return;
    player().setGiveTimes(PlayerView(msg).giveTimes());
    if (layout_mgr::state() == "friends")
        redrawCounters();
}

void onQuestFriendsQuestRet(const Value& msg) {
    // Stored as a list without gaps, since later change sets search it by position.
    data_mgr::set("msg_friend_list", packed(msg));
    inState("friend_msg", &CUiFriendMsgList::InitFriendMsgList);
}

void onSyncFriendQuestOp(const Value& msg) {
    const Change change(msg);
    // Nothing can be removed from an empty list. An Add goes on, as it may well be the first
    // request.
    if (change.type == FriendType::Del && friendRequests().empty())
        return;
    if (change.type == FriendType::Add)
        toastInGame("收到一个添加好友消息");
    change.applyTo(friendRequests().value(), PlayerSummaryView::kPlayerId);
    if (layout_mgr::state() == "friend_msg") {
        redrawCounters();
        layout_mgr::get<CUiFriendMsgList>().InitFriendMsgList();
    }
}

void showFoundPlayers(const Value& players) {
    // The search by name and the shake share this one list, so the later answer replaces the
    // earlier. It is stored in any state, but drawn only in "friend_add".
    data_mgr::set("add_friend_list", packed(players));
    inState("friend_add", &CUiFriendAddList::InitFriendAddList);
}

void onQuestPlayerRet(const Value& msg) {
    // The one player found is wrapped in a list of its own. If `info` is no table, packing leaves
    // that list empty.
    if (isOk(msg))
        showFoundPlayers(Value::list({msg["info"]}));
    else
        showResultToast(msg);
}

void onRockFriendRet(const Value& msg) {
    // Comes before the count, which is taken from the packed list: fields of the reply that are no
    // tables are not counted as players.
    showFoundPlayers(msg);
    const int count = foundPlayers().size();
    prompt::show(count == 0 ? "没有摇到好友，请重新摇一摇" : format("摇到%d个好友", count));
}

void onAddFriendRet(const Value& msg) {
    // A missing result reads as 0, which is not Ok, so has() keeps a reply without one from being
    // shown as a failure.
    if (msg.has("result") && !isOk(msg))
        showResultToast(msg);
}

void onSyncMailInfo(const Value& msg) {
    std::vector<Value> newestFirst = packed(msg).values();
    // Mails A, B, C are stored as C, B, A. This agrees with Change::applyTo, which puts an added
    // mail at position 1.
    std::ranges::reverse(newestFirst);
    data_mgr::set("mail_info", Value::list(newestFirst));
}

void announceMail(const MailView& mail) {
    static const std::map<MailType, const char*> kToasts{{MailType::Sys, "收到一封系统邮件"},
                                                         {MailType::Fight, "收到一封战斗邮件"},
                                                         {MailType::Chat, "收到一封留言邮件"}};
    // A type that is not in the map gets no toast, but still sets the new-mail mark below.
    if (layout_mgr::loaded("home") && kToasts.contains(mail.mailType()))
        toastInGame(kToasts.at(mail.mailType()));
    if (layout_mgr::state() != "msg_mail")
        setNewMail(true);
}

void updateMail(const Change& change) {
    // An unknown mail has position 0, for which at() gives an empty view; the test below then ends
    // the function.
    const MailView mail = mails().at(change.positionIn(mails().value(), MailView::kId));
    if (!mail)
        return;
    // Only this flag is taken from the change; the prize shown below is that of the stored mail.
    // The flag must be set before it is tested.
    mail.setIsDeal(MailView(change.record).isDeal());
    if (mail.doType() == MailDoType::Get && mail.isDeal())
        gift_bag::show(rewardList(mail.prize()), global::giftFont.mailGift[1]);
}

void onSyncMailOp(const Value& msg) {
    const Change change(msg);
    if (change.type == FriendType::Add)
        announceMail(MailView(change.record));
    // Updates don't go through applyTo, which would replace the whole stored mail with the record
    // of the change.
    if (change.type == FriendType::Update)
        updateMail(change);
    else
        change.applyTo(mails().value(), MailView::kId);
    inState("msg_mail", &CUiMsgMail::updateList);
}

void onChatRet(const Value& msg) {
    // An ordinary chat line carries no result, so only one that is present and not Ok counts as a
    // refusal.
    if (msg.has("result") && !isOk(msg))
        return onOpResultCode(resultOf(msg));
    const ChatType type = ChatLineView(msg).type();
    if (type == ChatType::Scroll || type == ChatType::GMBroad) {
        layout_mgr::get<CUiMain>().setMarquee(msg);
    } else if (type == ChatType::PlayerChat) {
        // Lines are appended, so the newest is last, unlike the mails. A line that arrives while
        // the chat is closed is kept and lights the hint on the home screen. Types other than
        // these three are ignored.
        chatLines().value().append(msg);
        if (layout_mgr::state() == "chat")
            layout_mgr::get<CUiChat>().onUpdateWorld();
        else
            layout_mgr::get<CUiHome>().onSetChatHint(true);
    }
}

const Replies kReplies{
    {"QuestFriendsRet", onQuestFriendsRet},
    {"SyncFriendOp", onSyncFriendOp},
    {"DeleteFriendRet", onDeleteFriendRet},
    {"AddFriendNumRet", onAddFriendNumRet},
    {"SC_GiveSummonTimesRet", onGiveSummonTimesRet},
    {"QuestFriendsQuestRet", onQuestFriendsQuestRet},
    {"SyncFriendQuestOp", onSyncFriendQuestOp},
    {"QuestPlayerRet", onQuestPlayerRet},
    {"SC_RockFriendRet", onRockFriendRet},
    {"AddFriendRet", onAddFriendRet},
    {"SC_SyncMailInfo", onSyncMailInfo},
    {"SC_SyncMailOp", onSyncMailOp},
    {"SC_ChatRet", onChatRet},
};

} // namespace
} // namespace qz::netclient
