// Player levels, war souls and achievement titles.
#pragma once

#include <map>
#include <string>

#include "consts/numbered.h"
#include "settings/table.h"

namespace qz::settings {

struct PlayerInfoRow {
    int lv = 0;
    /// The experience that fills the level.
    int exp = 0;
    int lineupNum = 0;
};

/// By player level.
inline constexpr Table<PlayerInfoRow> PlayerInfo{"PlayerInfo"};

struct WarSoulLevel {
    /// The points that fill the level.
    int exp = 0;
    /// The soul's total effect at the level.
    double value = 0;
};

/// A war soul.
struct PlayerBufferRow {
    int id = 0;
    std::string name;
    std::string desc;
    std::string effect;
    /// The player level that opens it. That of soul 1 opens the feature.
    int lv = 0;
    Numbered<WarSoulLevel, 0> lvInfo;
};

inline constexpr Table<PlayerBufferRow> PlayerBuffer{"PlayerBuffer"};

/// By hero card or soul: the points that feeding it to a war soul gives at each of its levels.
inline constexpr Table<Numbered<int>> PlayerBufferEat{"PlayerBufferEat"};

struct TitleRow {
    std::string name;
    int speed = 0;
    int group = 0;
    bool forever = false;
    std::string condType;
    int condValue = 0;
    std::string condDesc;
    /// The title's image before and after it is earned.
    std::string icon;
    std::string icon2;
    std::string image;
    /// Where the "obtain" button leads: one of `global::titleName`.
    std::string shortcut;
};

/// By title id, then by title level.
inline constexpr Table<std::map<int, TitleRow>> PlayerTitles{"PlayerTitles"};

} // namespace qz::settings
