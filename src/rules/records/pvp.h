// The records of the arena and of conquer.
#pragma once

#include "rules/records/prize.h"

namespace qz {

/// Another player, as both features name one.
class PvpPlayerView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kPlayerId = "playerId";

    int playerId() const { return read(kPlayerId).asInt(); }
    void setPlayerId(std::int64_t number) const { write(kPlayerId, number); }
    std::string playerName() const { return read(kPlayerName).asString(); }
    void setPlayerName(std::string_view text) const { write(kPlayerName, text); }
    /// The head: an index, from 1, into `playerIcon`; 0 for none.
    int cardId() const { return read(kCardId).asInt(); }
    void setCardId(int number) const { write(kCardId, number); }
    int lv() const { return read(kLv).asInt(); }
    void setLv(int number) const { write(kLv, number); }

private:
    static constexpr const char* kPlayerName = "playerName";
    static constexpr const char* kCardId = "cardId";
    static constexpr const char* kLv = "lv";
};

class PlayerView;

/// An entry of the ladder, or a drawn opponent.
class RivalView : public PvpPlayerView {
public:
    using PvpPlayerView::PvpPlayerView;

    /// A new entry that describes a player.
    static RivalView of(const PlayerView& who);

    double fight() const { return read(kFight).asNumber(); }
    void setFight(double number) const { write(kFight, number); }
    /// Only a drawn opponent carries it.
    int rank() const { return read(kRank).asInt(); }
    void setRank(int number) const { write(kRank, number); }

private:
    static constexpr const char* kFight = "fight";
    static constexpr const char* kRank = "rank";
};

/// By rank.
using Rivals = RecordMap<RivalView>;

/// The player's standing in the arena.
class ArenaView : public RecordView {
public:
    using RecordView::RecordView;

    int rank() const { return read(kRank).asInt(); }
    void setRank(int number) const { write(kRank, number); }
    /// The rank at the last reward time.
    void setLastRank(int number) const { write(kLastRank, number); }
    int point() const { return read(kPoint).asInt(); }
    void setPoint(int number) const { write(kPoint, number); }
    /// The daily reward waits to be claimed.
    bool isCanPrize() const { return read(kIsCanPrize).truthy(); }
    void setIsCanPrize(bool flag) const { write(kIsCanPrize, flag); }
    /// Those who may be challenged.
    Rivals attk() const { return {*this, kAttk}; }

private:
    static constexpr const char* kRank = "rank";
    static constexpr const char* kLastRank = "lastRank";
    static constexpr const char* kPoint = "point";
    static constexpr const char* kIsCanPrize = "isCanPrize";
    static constexpr const char* kAttk = "attk";
};

/// How an arena battle ended.
class ArenaOutcomeView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kIsWin = "isWin";
    static constexpr const char* kPrize = "prize";

    bool isWin() const { return read(kIsWin).truthy(); }
    PrizeView prize() const { return {*this, kPrize}; }
};

/// One of the player's slave slots. A locked slot has no record, and an open one may be empty.
class SlaveSlotView : public PvpPlayerView {
public:
    using PvpPlayerView::PvpPlayerView;

    bool isOccupied() const { return has(kPlayerId); }
    /// Seconds until the slave goes free.
    int slaveTime() const { return read(kSlaveTime).asInt(); }
    void setSlaveTime(int seconds) const { write(kSlaveTime, seconds); }
    /// Seconds until it can be looted.
    int lootTime() const { return read(kLootTime).asInt(); }
    /// The slave holds a loot now; a record without its countdown holds none.
    bool canBeLooted() const { return has(kLootTime) && lootTime() == 0; }
    void setLootTime(int seconds) const { write(kLootTime, seconds); }
    void setLootMoney(int number) const { write(kLootMoney, number); }

private:
    static constexpr const char* kSlaveTime = "slaveTime";
    static constexpr const char* kLootTime = "lootTime";
    static constexpr const char* kLootMoney = "lootMoney";
};

/// The player, or a friend, as somebody's slave.
class CaptiveView : public PvpPlayerView {
public:
    using PvpPlayerView::PvpPlayerView;

    int ownerId() const { return read(kOwnerId).asInt(); }
    void setOwnerId(int number) const { write(kOwnerId, number); }
    std::string ownerName() const { return read(kOwnerName).asString(); }
    void setOwnerName(std::string_view text) const { write(kOwnerName, text); }
    /// Seconds until the captive goes free.
    int freeTime() const { return read(kFreeTime).asInt(); }
    void setFreeTime(int seconds) const { write(kFreeTime, seconds); }
    /// The captive has asked its friends for help.
    bool isHelp() const { return read(kIsHelp).truthy(); }
    void setIsHelp(bool flag) const { write(kIsHelp, flag); }
    int lootMoney() const { return read(kLootMoney).asInt(); }
    void setLootMoney(int number) const { write(kLootMoney, number); }

private:
    static constexpr const char* kOwnerId = "ownerId";
    static constexpr const char* kOwnerName = "ownerName";
    static constexpr const char* kFreeTime = "freeTime";
    static constexpr const char* kIsHelp = "isHelp";
    static constexpr const char* kLootMoney = "lootMoney";
};

/// The hour of the day at which the arena's daily reward falls due.
inline constexpr int kArenaRewardHour = 22;

// The client's records, from the data store

ArenaView arena();
ArenaOutcomeView arenaOutcome();
void setArenaOutcome(const Value& outcome);
/// The top of the ladder.
Rivals ranking();
void setRanking(const Value& list);

/// By slot, from 1.
RecordMap<SlaveSlotView> slaveSlots();
void setSlaveSlots(const Value& slots);
/// A list, from 1.
RecordMap<CaptiveView> captives();
/// Tests false when that player is not listed.
CaptiveView findCaptive(std::int64_t playerId);

} // namespace qz
