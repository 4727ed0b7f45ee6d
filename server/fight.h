// The fight simulation. It changes no role; docs/content.md gives its rules.
#pragma once

#include <map>
#include <vector>

#include "rules/battle_course.h"
#include "settings/scene_tables.h"

namespace qz::server {

class Role;

struct Fighter {
    /// A `Monster` or an `Item` id, as `type` says.
    int id = 0;
    EnemyType type = EnemyType::Monster;
    double hp = 0;
    double attack = 0;
    double defence = 0;
    double speed = 0;
    /// The three rates are in percent.
    double hit = 100;
    double dodge = 0;
    double critRate = 0;
    /// `Skill` ids.
    int normalAttack = 0;
    std::vector<int> skills;
};

/// By position, 1 to 6.
using Team = std::map<int, Fighter>;

/// The lineup of a player or a bot.
Team teamOf(Role& role);
/// The waves of a table's fight, such as `wavesOf(Raid.at(id).monster)`; empty ones are left out.
std::vector<Team> wavesOf(const settings::Positions& monsters);

struct Outcome : course::Course {
    FightAssess assess = FightAssess::LoseC;
};

/// Fights until `own` has fallen, has run out of bouts, or has beaten every wave.
Outcome fight(const Team& own, const std::vector<Team>& waves);

} // namespace qz::server
