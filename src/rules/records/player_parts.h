#pragma once

#include "rules/records/record_view.h"

namespace qz {

/// A level and the experience within it: a war soul.
class LevelView : public RecordView {
public:
    using RecordView::RecordView;

    int lv() const { return read(kLv).asInt(); }
    void setLv(int number) const { write(kLv, number); }
    int exp() const { return read(kExp).asInt(); }
    void setExp(int number) const { write(kExp, number); }

private:
    static constexpr const char* kLv = "lv";
    static constexpr const char* kExp = "exp";
};

/// The player's results on one campaign stage.
class StageView : public RecordView {
public:
    using RecordView::RecordView;

    /// The best grade so far, a `FightAssess`; 0 without one.
    int assess() const { return read(kAssess).asInt(); }
    void setAssess(int number) const { write(kAssess, number); }
    /// Attempts made today.
    int dayTimes() const { return read(kDayTimes).asInt(); }
    void setDayTimes(int number) const { write(kDayTimes, number); }

private:
    static constexpr const char* kAssess = "assess";
    static constexpr const char* kDayTimes = "dayTimes";
};

/// Stage id to its results.
using StageMap = RecordMap<StageView>;
/// Scene id to the stages tried there.
using SceneMap = RecordMap<StageMap>;

/// The purchases of one shop entry.
class ShopLimitView : public RecordView {
public:
    using RecordView::RecordView;

    /// How many were bought on the day of tm().
    int times() const { return read(kTimes).asInt(); }
    void setTimes(int number) const { write(kTimes, number); }
    std::int64_t tm() const { return read(kTm).asInt64(); }
    void setTm(std::int64_t number) const { write(kTm, number); }

private:
    static constexpr const char* kTimes = "times";
    static constexpr const char* kTm = "tm";
};

/// The card tavern. Its positions are named "top", "left", "right" and "bottom".
class SummonInfoView : public RecordView {
public:
    using RecordView::RecordView;

    /// Free draws used.
    int getTimes() const { return read(kGetTimes).asInt(); }
    void setGetTimes(int number) const { write(kGetTimes, number); }
    /// Draws given by friends and not yet used.
    int friendTimes() const { return read(kFriendTimes).asInt(); }
    void setFriendTimes(int number) const { write(kFriendTimes, number); }
    /// Position name to the item id of the card offered there.
    NumberMap cards() const { return {*this, kCards}; }
    /// Position name to true while it is locked.
    FlagMap locks() const { return {*this, kLocks}; }

private:
    static constexpr const char* kGetTimes = "get_times";
    static constexpr const char* kFriendTimes = "friend_times";
    static constexpr const char* kCards = "cards";
    static constexpr const char* kLocks = "locks";
};

/// One oracle-listening site.
class ListenSiteView : public RecordView {
public:
    using RecordView::RecordView;

    /// Purchases of extra time left today.
    int buyCount() const { return read(kBuyCount).asInt(); }
    void setBuyCount(int number) const { write(kBuyCount, number); }
    /// Experience gained.
    int getExp() const { return read(kGetExp).asInt(); }
    void setGetExp(int number) const { write(kGetExp, number); }
    bool isListen() const { return read(kIsListen).truthy(); }
    void setIsListen(bool flag) const { write(kIsListen, flag); }
    /// Seconds of listening left.
    int lastTime() const { return read(kLastTime).asInt(); }
    void setLastTime(int number) const { write(kLastTime, number); }
    /// The card on the site; 0 for none.
    int slotIndex() const { return read(kSlotIndex).asInt(); }
    void setSlotIndex(int number) const { write(kSlotIndex, number); }
    std::int64_t startTime() const { return read(kStartTime).asInt64(); }
    void setStartTime(std::int64_t number) const { write(kStartTime, number); }

private:
    static constexpr const char* kBuyCount = "buyCount";
    static constexpr const char* kGetExp = "getExp";
    static constexpr const char* kIsListen = "isListen";
    static constexpr const char* kLastTime = "lastTime";
    static constexpr const char* kSlotIndex = "slotIndex";
    static constexpr const char* kStartTime = "startTime";
};

/// This month's sign-in calendar.
class SignInfoView : public RecordView {
public:
    using RecordView::RecordView;

    /// Days made up afterwards.
    int signAdd() const { return read(kSignAdd).asInt(); }
    void setSignAdd(int number) const { write(kSignAdd, number); }
    /// By day of the month.
    FlagMap signDay() const { return {*this, kSignDay}; }
    /// Reward boxes taken.
    FlagMap signBox() const { return {*this, kSignBox}; }

private:
    static constexpr const char* kSignAdd = "signAdd";
    static constexpr const char* kSignDay = "signDay";
    static constexpr const char* kSignBox = "signBox";
};

/// The running sweep.
class SwipeInfoView : public RecordView {
public:
    using RecordView::RecordView;

    /// Seconds that it still lasts; 0 when none runs.
    int stopTime() const { return read(kStopTime).asInt(); }
    void setStopTime(int number) const { write(kStopTime, number); }
    /// When the client received the record, by its own clock.
    std::int64_t recvTime() const { return read(kRecvTime).asInt64(); }
    void setRecvTime(std::int64_t number) const { write(kRecvTime, number); }

private:
    static constexpr const char* kStopTime = "stopTime";
    static constexpr const char* kRecvTime = "recvTime";
};

/// What the welfare bags depend on.
class WealInfoView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kDay = "day";
    static constexpr const char* kTime = "time";
    static constexpr const char* kGet = "get";
    static constexpr const char* kIsWealGet = "IsWealGet";

    /// Days on which the player logged in.
    int day() const { return read(kDay).asInt(); }
    void setDay(int number) const { write(kDay, number); }
    /// Seconds online.
    int time() const { return read(kTime).asInt(); }
    void setTime(int number) const { write(kTime, number); }
    /// Bag id to the time at which it was taken.
    WideNumberMap get() const { return {*this, kGet}; }
    /// Kept by the client: some bag can be claimed.
    bool isWealGet() const { return read(kIsWealGet).truthy(); }
    void setIsWealGet(bool flag) const { write(kIsWealGet, flag); }
};

} // namespace qz
