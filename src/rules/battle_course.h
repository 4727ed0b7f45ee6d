// The course of a fight as plain data, for whoever writes a battle report.
#pragma once

#include <map>
#include <vector>

#include "rules/records/battle_report.h"

namespace qz::course {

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
    /// By enemyKey().
    std::map<int, Enemy> enemies;
    std::vector<Wave> waves;
};

/// A report that lacks only the grade and the rewards.
BattleReportView toReport(const Course& course, CombatType type, int id);

} // namespace qz::course
