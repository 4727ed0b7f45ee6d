// The course of a fight as plain data, for whoever writes a battle report.
#pragma once

#include <map>
#include <vector>

#include "consts/egame.h"
#include "core/value.h"

namespace qz::course {

/// Positions on a side, and in a wave. The slots 1 to 6 are the player's, 7 to 12 the enemy's.
inline constexpr int kPositions = 6;
/// A wave that lasts longer is lost.
inline constexpr int kMaxBouts = 30;

struct Harm {
    combatHarmType type = combatHarmType::general;
    int value = 0;
    /// What the target has left, in percent.
    int hp = 100;
};

struct Action {
    int slot = 0;
    int skillId = 0;
    /// By the target's slot.
    std::map<int, Harm> harms;
};

/// Actions that are played together.
using Group = std::vector<Action>;
using Bout = std::vector<Group>;
using Wave = std::vector<Bout>;

struct Enemy {
    int id = 0;
    EnemyType type = EnemyType::Monster;
    double speed = 0;
};

struct Course {
    bool win = false;
    /// Of the player's heroes, by position.
    std::map<int, double> speeds;
    /// By (wave - 1) * 6 + position.
    std::map<int, Enemy> enemies;
    std::vector<Wave> waves;
};

/// A `SyncBattleReport` payload that lacks only the grade and the rewards.
Value toReport(const Course& course, CombatType type, int id);

} // namespace qz::course
