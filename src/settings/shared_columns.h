// The columns that the files of several loaders have in common.
#pragma once

#include "settings/cells.h"
#include "settings/check_rules.h"
#include "settings/fighter.h"
#include "settings/scene_tables.h"

namespace qz::settings {

/// The quality, icon, name and description of an item or a monster.
void readLooks(const Cells& cells, FighterRow& row);
/// What a hero card and a monster fight with.
void readCombatStats(const Cells& cells, FighterRow& row);

/// The premium currency and the drops of a prize.
void readLoot(const Cells& cells, FightPrize& prize);
/// Everything of a fight but its loot and its points.
void readFight(const Cells& cells, FightRow& fight);
void readSingleSceneFight(const Cells& cells, SingleSceneFightRow& fight);
/// The rule, the monsters and the drops of a fight must exist.
void checkFight(const RowCheck& check, const FightRow& fight);

} // namespace qz::settings
