#pragma once

#include <map>
#include <optional>

#include "rules/records/battle_report.h"
#include "settings/fighter.h"

namespace qz::ui_combat {

/// Who stands in a battle slot: a copy of the hero card's or the monster's row.
struct SlotRecord : settings::FighterRow {
    /// A hero card has none.
    std::optional<MonsterType> type;
    /// The number of HP bars.
    int hpCount = 1;

    bool isEliteOrBoss() const { return type == MonsterType::elite || type == MonsterType::boss; }
};

/// By slot; an empty slot has no entry.
using SlotRecords = std::map<int, SlotRecord>;

/// Throws when the enemy is of no known type, or has no row.
SlotRecord enemyRecord(const BattleEnemyView& enemy);
/// The own slots: the opening battle's heroes, or else the present lineup. Throws when a card of
/// the lineup is not in the bag.
SlotRecords ownRecords(const BattleReportView& report);

} // namespace qz::ui_combat
