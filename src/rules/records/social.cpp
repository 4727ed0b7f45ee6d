/*
 * Fetches the stored social lists and the new-mail flag by key on each call, so that callers see
 * the present records.
 */
#include "rules/records/social.h"

#include "base/data_mgr.h"

namespace qz {

// Compares the ids inside the entries, since the map's keys are positions. An entry without an id
// reads as 0 and would match 0.
bool FriendListView::holds(int playerId) const {
    return std::ranges::any_of(
        info().all(), [&](const PlayerSummaryView& other) { return other.playerId() == playerId; });
}

FriendListView friendList() {
    return FriendListView(data_mgr::get("friend_list"));
}

PlayerList friendRequests() {
    return PlayerList(data_mgr::get("msg_friend_list"));
}

PlayerList foundPlayers() {
    return PlayerList(data_mgr::get("add_friend_list"));
}

RecordMap<MailView> mails() {
    return RecordMap<MailView>(data_mgr::get("mail_info"));
}

RecordMap<ChatLineView> chatLines() {
    return RecordMap<ChatLineView>(data_mgr::get("chat_info"));
}

bool hasNewMail() {
    return data_mgr::get("ismail")["isNew"].truthy();
}

void setNewMail(bool isNew) {
    data_mgr::get("ismail").set("isNew", isNew);
}

} // namespace qz
