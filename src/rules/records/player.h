#pragma once

#include "rules/records/player_parts.h"

namespace qz {

/// The player record. A player update has the same shape with only some of the fields, which
/// `update.has(PlayerView::kLv)` tells.
class PlayerView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kId = "id";
    static constexpr const char* kName = "name";
    static constexpr const char* kSex = "sex";
    static constexpr const char* kIcon = "icon";
    static constexpr const char* kLv = "lv";
    static constexpr const char* kExp = "exp";
    static constexpr const char* kVip = "vip";
    static constexpr const char* kFight = "fight";
    static constexpr const char* kSpeed = "speed";
    static constexpr const char* kMoney = "money";
    static constexpr const char* kRmb = "rmb";
    static constexpr const char* kAllRmb = "allRmb";
    static constexpr const char* kStamina = "stamina";
    static constexpr const char* kMaxStamina = "maxStamina";
    static constexpr const char* kTimeStamina = "timeStamina";
    static constexpr const char* kEnergy = "energy";
    static constexpr const char* kMaxEnergy = "maxEnergy";
    static constexpr const char* kTimeEnergy = "timeEnergy";
    static constexpr const char* kUseItemInfo = "useItemInfo";
    static constexpr const char* kLineupInfo = "lineupInfo";
    static constexpr const char* kLineupNum = "lineupNum";
    static constexpr const char* kSkillInfo = "skillInfo";
    static constexpr const char* kTitleInfo = "titleInfo";
    static constexpr const char* kNovice = "novice";
    static constexpr const char* kScene = "scene";
    static constexpr const char* kGetStarPrize = "getStarPrize";
    static constexpr const char* kSwipeInfo = "swipeInfo";
    static constexpr const char* kMathTimes = "mathTimes";
    static constexpr const char* kMatchPrizeInfo = "matchPrizeInfo";
    static constexpr const char* kMatchChange = "matchChange";
    static constexpr const char* kSlaveAbout = "slaveAbout";
    static constexpr const char* kLotteryTimes = "lotteryTimes";
    static constexpr const char* kMaxLotteryTimes = "maxLotteryTimes";
    static constexpr const char* kGoodMoneyTimes = "goodMoneyTimes";
    static constexpr const char* kGoodMoneyAllTimes = "goodMoneyAllTimes";
    static constexpr const char* kDayTimeDine = "dayTimeDine";
    static constexpr const char* kNoonTimeDine = "noonTimeDine";
    static constexpr const char* kAfterNoonTimeDine = "afterNoonTimeDine";
    static constexpr const char* kWormholes = "wormholes";
    static constexpr const char* kListen = "listen";
    static constexpr const char* kListenCount = "listenCount";
    static constexpr const char* kSignInfo = "signInfo";
    static constexpr const char* kWealInfo = "wealInfo";
    static constexpr const char* kShopLimits = "shopLimits";
    static constexpr const char* kReceiveVipGifts = "receiveVipGifts";
    static constexpr const char* kSummonInfo = "summonInfo";
    static constexpr const char* kGiveTimes = "giveTimes";

    std::int64_t id() const { return read(kId).asInt64(); }
    void setId(std::int64_t number) const { write(kId, number); }
    std::string name() const { return read(kName).asString(); }
    void setName(std::string_view text) const { write(kName, text); }
    int sex() const { return read(kSex).asInt(); }
    void setSex(int number) const { write(kSex, number); }
    /// The head icon: an index, from 1, into `playerIcon`.
    int icon() const { return read(kIcon).asInt(); }
    void setIcon(int number) const { write(kIcon, number); }
    int lv() const { return read(kLv).asInt(); }
    void setLv(int number) const { write(kLv, number); }
    /// Whether the player is at `level` or above. A level that is not known yet locks nothing.
    bool reaches(int level) const { return !has(kLv) || lv() >= level; }
    int exp() const { return read(kExp).asInt(); }
    void setExp(int number) const { write(kExp, number); }
    int vip() const { return read(kVip).asInt(); }
    void setVip(int number) const { write(kVip, number); }
    /// Total battle power; shown rounded up.
    double fight() const { return read(kFight).asNumber(); }
    void setFight(double number) const { write(kFight, number); }
    double speed() const { return read(kSpeed).asNumber(); }
    void setSpeed(double number) const { write(kSpeed, number); }

    /// Silver.
    std::int64_t money() const { return read(kMoney).asInt64(); }
    void setMoney(std::int64_t number) const { write(kMoney, number); }
    /// The premium currency.
    std::int64_t rmb() const { return read(kRmb).asInt64(); }
    void setRmb(std::int64_t number) const { write(kRmb, number); }
    /// Premium totals by `LogMoney`; the entry `PrePair` is the amount bought.
    WideNumberMap allRmb() const { return {*this, kAllRmb}; }

    int stamina() const { return read(kStamina).asInt(); }
    void setStamina(int number) const { write(kStamina, number); }
    int maxStamina() const { return read(kMaxStamina).asInt(); }
    void setMaxStamina(int number) const { write(kMaxStamina, number); }
    /// Seconds counted towards the next point.
    int timeStamina() const { return read(kTimeStamina).asInt(); }
    void setTimeStamina(int number) const { write(kTimeStamina, number); }
    int energy() const { return read(kEnergy).asInt(); }
    void setEnergy(int number) const { write(kEnergy, number); }
    int maxEnergy() const { return read(kMaxEnergy).asInt(); }
    void setMaxEnergy(int number) const { write(kMaxEnergy, number); }
    int timeEnergy() const { return read(kTimeEnergy).asInt(); }
    void setTimeEnergy(int number) const { write(kTimeEnergy, number); }
    /// Potions used today, by `ToolRegainAttrType`.
    NumberMap useItemInfo() const { return {*this, kUseItemInfo}; }

    /// Lineup position (1 to 6) to the slot index of the card that stands there.
    NumberMap lineupInfo() const { return {*this, kLineupInfo}; }
    int lineupNum() const { return read(kLineupNum).asInt(); }
    void setLineupNum(int number) const { write(kLineupNum, number); }
    /// The war souls, by id.
    RecordMap<LevelView> skillInfo() const { return {*this, kSkillInfo}; }
    /// Title id to the level held.
    NumberMap titleInfo() const { return {*this, kTitleInfo}; }
    /// The tutorial guides completed, by id.
    FlagMap novice() const { return {*this, kNovice}; }

    /// Campaign progress: `scene().at(sceneId).at(stageId)`.
    SceneMap scene() const { return {*this, kScene}; }
    /// The star boxes taken: `getStarPrize().at(exploreId).get(box)`.
    RecordMap<FlagMap> getStarPrize() const { return {*this, kGetStarPrize}; }
    SwipeInfoView swipeInfo() const { return {*this, kSwipeInfo}; }

    int mathTimes() const { return read(kMathTimes).asInt(); }
    void setMathTimes(int number) const { write(kMathTimes, number); }
    /// Arena boxes: true is taken, false earned, and no entry not earned.
    FlagMap matchPrizeInfo() const { return {*this, kMatchPrizeInfo}; }
    /// Arena exchange entry to the exchanges made.
    NumberMap matchChange() const { return {*this, kMatchChange}; }
    /// Conquer totals, at kConquests and kRescues.
    NumberMap slaveAbout() const { return {*this, kSlaveAbout}; }

    /// Login-lottery picks left.
    int lotteryTimes() const { return read(kLotteryTimes).asInt(); }
    void setLotteryTimes(int number) const { write(kLotteryTimes, number); }
    int maxLotteryTimes() const { return read(kMaxLotteryTimes).asInt(); }
    void setMaxLotteryTimes(int number) const { write(kMaxLotteryTimes, number); }
    /// Money-tree uses today, and in all.
    int goodMoneyTimes() const { return read(kGoodMoneyTimes).asInt(); }
    void setGoodMoneyTimes(int number) const { write(kGoodMoneyTimes, number); }
    int goodMoneyAllTimes() const { return read(kGoodMoneyAllTimes).asInt(); }
    void setGoodMoneyAllTimes(int number) const { write(kGoodMoneyAllTimes, number); }
    /// Group meals left today: at any time, at noon and in the evening.
    int dayTimeDine() const { return read(kDayTimeDine).asInt(); }
    void setDayTimeDine(int number) const { write(kDayTimeDine, number); }
    int noonTimeDine() const { return read(kNoonTimeDine).asInt(); }
    void setNoonTimeDine(int number) const { write(kNoonTimeDine, number); }
    int afterNoonTimeDine() const { return read(kAfterNoonTimeDine).asInt(); }
    void setAfterNoonTimeDine(int number) const { write(kAfterNoonTimeDine, number); }
    /// Worm-hole crossings in all.
    int wormholes() const { return read(kWormholes).asInt(); }
    void setWormholes(int number) const { write(kWormholes, number); }
    /// The open oracle sites, from 1.
    RecordMap<ListenSiteView> listen() const { return {*this, kListen}; }
    int listenCount() const { return read(kListenCount).asInt(); }
    void setListenCount(int number) const { write(kListenCount, number); }
    SignInfoView signInfo() const { return {*this, kSignInfo}; }
    WealInfoView wealInfo() const { return {*this, kWealInfo}; }

    /// By shop entry id.
    RecordMap<ShopLimitView> shopLimits() const { return {*this, kShopLimits}; }
    /// VIP level to itself, for each gift taken.
    NumberMap receiveVipGifts() const { return {*this, kReceiveVipGifts}; }
    SummonInfoView summonInfo() const { return {*this, kSummonInfo}; }
    /// Tavern draws that can still be given to friends.
    int giveTimes() const { return read(kGiveTimes).asInt(); }
    void setGiveTimes(int number) const { write(kGiveTimes, number); }

    static constexpr int kConquests = 1;
    static constexpr int kRescues = 2;
};

/// The signed-in player, from the data store; empty before the login.
PlayerView player();
/// Replaces that record by a new empty one.
PlayerView resetPlayer();

} // namespace qz
