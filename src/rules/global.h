// The constant rule tables that many screens, and the server, share. The tuning values `GameSet`
// are in consts/game_set.h, the paths of images and sounds in rules/global_resources.h.
//
// The tables are built before main() in no fixed order: don't copy one into another global.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "consts/egame.h"
#include "consts/game_set.h"
#include "consts/numbered.h"
#include "rules/global_resources.h"

namespace qz::global {

/// While on, every outgoing message is checked against its template.
inline constexpr bool Debug = true;

/// The pacing of the per-frame clean-up step; the threshold is in KB.
inline constexpr struct CollectorPacing {
    bool allow_step = true;
    int gcstep_default = 200;
    int gcstep_threshold = 10000;
    int gcstep_uplimit = 1000;
} GC;

/// The developers' data check: reloads the tables of both server programs with the check pass on.
bool checkCsv();

// Shared shapes

struct Reward {
    int money = 0;
    int rmb = 0;
    /// Counts by item id.
    std::map<int, int> items;
};

/// A range of ranks or levels, both bounds included. A negative `max` is no bound.
struct Band {
    int min = 0;
    int max = 0;

    bool holds(int value) const { return min <= value && (max < 0 || value <= max); }
};

/// The last band of a list that holds the value, or null: `bandOf(Match.PrizeRank, rank)`.
template <typename Entry>
const Entry* bandOf(const Numbered<Entry>& bands, int value) {
    const Entry* found = nullptr;
    for (const Entry& band : bands) {
        if (band.holds(value))
            found = &band;
    }
    return found;
}

// Unlocks and guidance

/// A state to switch to and, for the activities screen, the page to pass to its `onReSet`.
struct Route {
    std::string state;
    std::optional<ActiveType> page;
};

struct FeatureUnlock {
    int lv = 0;
    std::string name;
    std::string text;
    /// Where the tip's button leads.
    Route fun;
};
/// By rising level.
extern const std::vector<FeatureUnlock> FunLimitLv;

struct WayToGrow {
    std::string image;
    std::string state;
};
/// What is offered after a lost battle.
extern const Numbered<WayToGrow> Ability;

struct HelpEntry {
    std::string name;
    std::string info;
    int LimitLv = 0;
    /// The state that the row's button opens, and the page to pass to its `onReSet`.
    std::string Shortcut;
    std::optional<ActiveType> pageId;
};

struct HelpTab {
    struct Rgba {
        int r = 0;
        int g = 0;
        int b = 0;
        int a = 255;
    };

    Rgba nameRGBA;
    Rgba infoRGBA;
    int fontSizi = 0;
    Numbered<HelpEntry> entries;
};
/// Terms, growing stronger, getting rich, daily.
extern const Numbered<HelpTab> helpInfo;

struct Explanation {
    std::string text;
};
extern const Numbered<std::string> AthleticsExplain;
extern const Explanation IconHeroExplain;
extern const Explanation TitleExplain;

/// The `shortcut` tags of the title tracks: VIP, stages, arena, handbook, friends, money tree,
/// conquests, rescues, worm hole, stars.
extern const Numbered<std::string> titleName;

/// The states after which a bag tab shows its list from the first row.
extern const std::vector<std::string> BagPreviousName;
bool isBagPreviousName(std::string_view state);
/// The states from which the activities screen is entered afresh.
extern const std::vector<std::string> ActivePreviousName;

// Heroes and equipment

/// The item ids of the inheritance runes and of the training potion.
inline constexpr struct HeroItems {
    struct Runes {
        int NormalRune;
        int VipRune;
    };
    Runes Inherit{130210004, 130210005};
    int Develop = 130210003;
} Card;

/// Both in percent. (The costs of the forge levels are in the table `settings::EquipForge`.)
struct ForgeRates {
    /// The share of the forge level that an ordinary upgrade keeps.
    int EquipLvUpForgeRate = 0;
    /// Applied to the premium price of keeping the rest.
    int EquipLvUpRmbRate = 0;
};
extern const ForgeRates EquipForge;

/// By quality.
extern const Numbered<egame::Rgb> qualityColor;
extern const Numbered<std::string> qualityGrade;

/// The potions allowed a day, by ToolRegainAttrType and then by VIP level.
extern const Numbered<Numbered<int, 0>> ItemVipUseTimes;

// Campaign

struct SweepRules {
    int LimitLv = 0;
    /// The premium price of a minute of sweep time.
    double RmbTime = 0;
};
extern const SweepRules Swipe;

struct DrawRules {
    /// By winning grade: the percent of a stage's draw weight that moves on to the next stage.
    Numbered<int> raidRandomRate;
};
extern const DrawRules RaidRandomRate;

// Arena and conquer

struct RankBox : Band, Reward {
    std::string name;
    std::string icon;
    /// The caption of the rank range.
    std::string image;
};

/// A daily reward band is open above only when its `max` is -1; other negative bounds close it.
struct RankReward : Band, Reward {
    bool holds(int value) const { return min <= value && (max == -1 || value <= max); }
};

struct RankPoints : Band {
    /// The points gained every 30 minutes.
    int val = 0;
};

struct ArenaRules {
    int LimitLv = 0;
    /// A box's number is the `idx` of `CS_GetMatchPrize` and its key in `matchPrizeInfo`.
    Numbered<RankBox> Prize;
    /// The daily rewards.
    Numbered<RankReward> PrizeRank;
    Numbered<RankPoints> AddPoint;
};
extern const ArenaRules Match;

struct ConquerRules {
    /// Slots 1 and 2 open at `lv`, the others cost `rmb`.
    struct Slot {
        int lv = 0;
        int rmb = 0;
    };

    int LimitLv = 0;
    Numbered<Slot> SlaveSlot;
};
extern const ConquerRules Slave;

// Activities

struct SignRules {
    struct DailyReward : Reward {
        std::string tips;
    };

    DailyReward DayPrize;
    /// Box n is for 5 × n signed days.
    Numbered<Reward> SignPrize;
    /// The reward multiplier by VIP level; read it through `timesFor`.
    std::map<int, int> SignVipTimes;
    /// The premium cost of the n-th make-up signing of a month.
    Numbered<int> SignAddRmb;

    /// 1 for a level without an entry.
    int timesFor(int vip) const;
};
extern const SignRules SignDay;

/// The days of each month in a common year.
extern const Numbered<int> monthDays;
/// The calendar column of each English weekday name: Sunday is 1, as in `LocalTime::wday`.
extern const std::map<std::string, int, std::less<>> weeks;

/// The water ball of the home screen.
struct WaterBallRules {
    struct LevelBand : Band {
        /// The texts of the prizes that are texts, by prize value: `prizeInfo[Tips][value]`.
        std::map<MainPrizeType, Numbered<std::string>> prizeInfo;
    };

    /// The seconds that a full ball waits before it empties.
    int WaitTime = 0;
    Numbered<LevelBand> Prize;

    /// The text of a tip prize; empty when there is none.
    std::string tipFor(int lv, int value) const;
};
extern const WaterBallRules MainPrize;

struct WormHoleRules {
    /// The silver of one hit on the boss suslik, and its factor by player level.
    int BongaBossMoney = 0;
    Numbered<double> BongaBossMoneyLv;
};
extern const WormHoleRules Wormholes;

struct OpeningGift {
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    Date openDay;
    /// By day.
    Numbered<int> rmb;
};
extern const OpeningGift RmbPrize;

// Store and friends

struct TopUpRules {
    /// The price in real money, the premium currency bought and that given on top.
    struct Tier {
        int rmb = 0;
        int ingot = 0;
        int presentIngot = 0;
    };
    struct Bonus {
        int money = 0;
    };

    Numbered<Tier> Charge;
    Bonus FirstCharge;
};
extern const TopUpRules ShopPurchase;

struct FriendExpansion {
    int rmb = 0;
    /// The places added.
    int num = 0;
};
/// By the number of the expansion.
extern const Numbered<FriendExpansion> AddFriend;

} // namespace qz::global
