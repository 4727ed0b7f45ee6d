// Result texts, the money tree, welfare bags, forbidden words and the arena's robots.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "consts/egame.h"
#include "consts/eopr.h"
#include "consts/numbered.h"
#include "settings/table.h"

namespace qz::settings {

struct OpResultRow {
    /// The result's name.
    std::string id;
    /// The text, a format that receives the result's arguments.
    std::string desc;
    /// "msg_error" for a message box, "msg_info" for a toast, anything else for the console.
    std::string area;
    std::string info;
};

inline constexpr Table<OpResultRow, eopr::Code> OpResult{"OpResult"};

std::vector<std::string> opResultNames();

struct MoneyTreeIncome {
    int typeCount = 0;
    /// The base silver.
    double money = 0;
};

struct LuckyCharmMoneyRow {
    /// The premium price of the shake.
    int rmb = 0;
    Numbered<MoneyTreeIncome> income;
};

/// By the number of the money-tree shake within the day, from 1.
inline constexpr Table<LuckyCharmMoneyRow> LuckyCharmMoney{"LuckyCharmMoney"};

struct WealBagRow {
    int id = 0;
    /// The tab of the welfare screen that lists the bag.
    int wealClass = 0;
    /// The bag's name and its text.
    std::string desc;
    std::string content;
    std::string image;
    int rmb = 0;
    int money = 0;
    bool isPerDay = false;
    /// Counts by item id.
    std::map<int, int> goods;
    std::map<WealType, int> cond;
};

inline constexpr Table<WealBagRow> WealBag{"WealBag"};

/// The keywords of the two lists of the word filter.
inline constexpr Table<std::set<std::string>, ekeyword> FilterWord{"FilterWord"};

struct RobotCard {
    int typeId = 0;
    double speed = 0;
    double genLv = 0;
    double hp = 0;
    double attk = 0;
    double def = 0;
    double hpBase = 0;
    double attkBase = 0;
    double defBase = 0;
    double hit = 0;
    double dodge = 0;
    double critRate = 0;
};

struct MatchRobotRow {
    int playerLv = 0;
    double fight = 0;
    /// By lineup position.
    std::map<int, RobotCard> cardInfo;
};

inline constexpr Table<MatchRobotRow> MatchRobot{"MatchRobot"};

} // namespace qz::settings
