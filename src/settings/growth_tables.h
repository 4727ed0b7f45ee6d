// How heroes and equipment grow, the login lottery and a new player's first items.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "consts/egame.h"
#include "consts/numbered.h"
#include "settings/table.h"

namespace qz::settings {

/// By hero card: the experience that fills each level. The last level is the hero's highest.
inline constexpr Table<Numbered<int>> CardExp{"CardExp"};

struct PointRange {
    int low = 0;
    int high = 0;
};

struct Training {
    /// Silver for a normal training, premium currency for an elaborate one.
    int money = 0;
    int hp = 0;
    int attk = 0;
    int defense = 0;
    std::optional<PointRange> point;
};

struct CardDevelopRow {
    int id = 0;
    std::string name;
    /// The potion that a training consumes.
    int itemId = 0;
    int itemCount = 0;
    int safePoint = 0;
    /// The normal and the elaborate training.
    Training ds;
    Training vip;
};

/// By hero card.
inline constexpr Table<CardDevelopRow> CardDevelop{"CardDevelop"};

/// An insight: a bonus that a hero gets from certain equipment or companions.
struct TouchSkillRow {
    int id = 0;
    std::string name;
    std::string desc;
    std::map<TouchSkillType, int> goodInfo;
    /// The item ids that each kind of condition asks for, by column index.
    std::map<TouchSkillNeed, std::map<int, int>> needInfo;
};

inline constexpr Table<TouchSkillRow> TouchSkill{"TouchSkill"};

/// What a strengthening level is worth and what it costs in silver, both by EquipPoint.
struct EquipForgeRow {
    Numbered<int> effect;
    Numbered<int> cost;
};

/// By strengthening level, from 1.
inline constexpr Table<EquipForgeRow> EquipForge{"EquipForge"};

/// By VIP level: the three success rates of a strengthening, by EquipRate.
inline constexpr Table<Numbered<int>> EquipForgeRate{"EquipForgeRate"};

struct MakeEquipRow {
    int id = 0;
    /// The product.
    int compoundId = 0;
    bool isMake = false;
    int rate = 0;
    int money = 0;
    Numbered<ItemNum> stuffInfo;
};

/// By blueprint prop (making) or by equipment (upgrade). Equipment without a row is top tier.
inline constexpr Table<MakeEquipRow> MakeEquip{"MakeEquip"};

struct LotteryPrize {
    int typeId = 0;
    std::string name;
    /// The draw weight.
    int rate = 0;
    int count = 0;
};

inline constexpr Table<std::vector<LotteryPrize>> Lottery{"Lottery"};

/// Lists of item ids.
inline constexpr Table<std::vector<int>> PlayerInitItem{"PlayerInitItem"};

} // namespace qz::settings
