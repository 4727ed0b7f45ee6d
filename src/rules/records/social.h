#pragma once

#include "consts/egame.h"
#include "rules/records/prize.h"

namespace qz {

/// Another player as a friend, a search result or the sender of a friend request.
class PlayerSummaryView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kPlayerId = "playerId";
    static constexpr const char* kPlayerName = "playerName";
    static constexpr const char* kPlayerLv = "playerLv";
    static constexpr const char* kVip = "vip";
    static constexpr const char* kCardId = "cardId";
    static constexpr const char* kLoginTime = "loginTime";
    static constexpr const char* kLeaveTime = "leaveTime";
    static constexpr const char* kTime = "time";

    int playerId() const { return read(kPlayerId).asInt(); }
    void setPlayerId(int number) const { write(kPlayerId, number); }
    std::string playerName() const { return read(kPlayerName).asString(); }
    void setPlayerName(std::string_view text) const { write(kPlayerName, text); }
    int playerLv() const { return read(kPlayerLv).asInt(); }
    void setPlayerLv(int number) const { write(kPlayerLv, number); }
    int vip() const { return read(kVip).asInt(); }
    void setVip(int number) const { write(kVip, number); }
    /// The head: an index, from 1, into `playerIcon`; 0 for none.
    int cardId() const { return read(kCardId).asInt(); }
    void setCardId(int number) const { write(kCardId, number); }
    std::int64_t loginTime() const { return read(kLoginTime).asInt64(); }
    void setLoginTime(std::int64_t unixTime) const { write(kLoginTime, unixTime); }
    std::int64_t leaveTime() const { return read(kLeaveTime).asInt64(); }
    void setLeaveTime(std::int64_t unixTime) const { write(kLeaveTime, unixTime); }
    /// Of a request: when it was made.
    std::int64_t time() const { return read(kTime).asInt64(); }
    void setTime(std::int64_t unixTime) const { write(kTime, unixTime); }

    bool isOnline() const { return leaveTime() <= loginTime(); }
};

using PlayerList = RecordMap<PlayerSummaryView>;

/// The friends, and the room for them.
class FriendListView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kMax = "max";
    static constexpr const char* kTimes = "times";
    static constexpr const char* kInfo = "info";

    int max() const { return read(kMax).asInt(); }
    void setMax(int number) const { write(kMax, number); }
    /// The expansions bought.
    int times() const { return read(kTimes).asInt(); }
    void setTimes(int number) const { write(kTimes, number); }
    PlayerList info() const { return {*this, kInfo}; }

    int num() const { return info().size(); }
    /// False while the capacity is unknown.
    bool isFull() const { return has(kMax) && num() >= max(); }
    bool holds(int playerId) const;
};

/// One mail.
class MailView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kId = "id";
    static constexpr const char* kMailType = "mailType";
    static constexpr const char* kDoType = "doType";
    static constexpr const char* kIsDeal = "isDeal";
    static constexpr const char* kMsg = "msg";
    static constexpr const char* kPlrId = "plrId";
    static constexpr const char* kPlrName = "plrName";
    static constexpr const char* kCardId = "cardId";
    static constexpr const char* kTime = "time";
    static constexpr const char* kPrize = "prize";

    int id() const { return read(kId).asInt(); }
    void setId(int number) const { write(kId, number); }
    MailType mailType() const { return read(kMailType).asEnum<MailType>(); }
    void setMailType(MailType kind) const { write(kMailType, kind); }
    /// What the mail offers to do.
    MailDoType doType() const { return read(kDoType).asEnum<MailDoType>(); }
    void setDoType(MailDoType kind) const { write(kDoType, kind); }
    /// That has been done: claimed, struck back or read.
    bool isDeal() const { return read(kIsDeal).truthy(); }
    void setIsDeal(bool flag) const { write(kIsDeal, flag); }
    std::string msg() const { return read(kMsg).asString(); }
    void setMsg(std::string_view text) const { write(kMsg, text); }
    /// The sender.
    int plrId() const { return read(kPlrId).asInt(); }
    void setPlrId(int number) const { write(kPlrId, number); }
    std::string plrName() const { return read(kPlrName).asString(); }
    void setPlrName(std::string_view text) const { write(kPlrName, text); }
    /// The head: an index, from 1, into `playerIcon`; 0 for none.
    int cardId() const { return read(kCardId).asInt(); }
    void setCardId(int number) const { write(kCardId, number); }
    std::int64_t time() const { return read(kTime).asInt64(); }
    void setTime(std::int64_t unixTime) const { write(kTime, unixTime); }
    /// The attachment, in the map form.
    PrizeView prize() const { return {*this, kPrize}; }
};

/// A line of the world chat, or a notice for the marquee.
class ChatLineView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kType = "type";
    static constexpr const char* kMsg = "msg";
    static constexpr const char* kPlrId = "plrId";
    static constexpr const char* kPlrName = "plrName";
    static constexpr const char* kPlrLv = "plrLv";
    static constexpr const char* kVip = "vip";
    static constexpr const char* kCardId = "cardId";

    ChatType type() const { return read(kType).asEnum<ChatType>(); }
    void setType(ChatType kind) const { write(kType, kind); }
    std::string msg() const { return read(kMsg).asString(); }
    void setMsg(std::string_view text) const { write(kMsg, text); }
    int plrId() const { return read(kPlrId).asInt(); }
    void setPlrId(int number) const { write(kPlrId, number); }
    std::string plrName() const { return read(kPlrName).asString(); }
    void setPlrName(std::string_view text) const { write(kPlrName, text); }
    int plrLv() const { return read(kPlrLv).asInt(); }
    void setPlrLv(int number) const { write(kPlrLv, number); }
    int vip() const { return read(kVip).asInt(); }
    void setVip(int number) const { write(kVip, number); }
    /// The head: an index, from 1, into `playerIcon`; 0 for none.
    int cardId() const { return read(kCardId).asInt(); }
    void setCardId(int number) const { write(kCardId, number); }
};

// The client's records, from the data store. Each list counts from 1.

FriendListView friendList();
PlayerList friendRequests();
/// The result of the last search or shake.
PlayerList foundPlayers();
RecordMap<MailView> mails();
RecordMap<ChatLineView> chatLines();

/// Whether a mail has arrived that the mail box has not shown.
bool hasNewMail();
void setNewMail(bool isNew);

} // namespace qz
