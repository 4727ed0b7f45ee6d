/*
 * Resolves the fighters of a battle to copies of their settings rows. enemyRecord handles one
 * enemy of a report, while ownRecords fills the whole own side: from the report when it is a test
 * one, otherwise by way of the lineup and the bag.
 */
#include "screens/battle/slot_record.h"

#include "base/log.h"
#include "core/trap.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "settings/item_tables.h"
#include "settings/monster_tables.h"

namespace qz::ui_combat {
namespace {

constexpr const char* kUnknownEnemy = "服务器发来的敌人ID，在配置表里找不到啊，亲！";

SlotRecord recordOf(const settings::FighterRow& row) {
    return {row, std::nullopt, 1};
}

SlotRecords openingHeroes(const BattleReportView& report) {
    SlotRecords records;
    for (int position = 1; position <= kSideSlots; ++position) {
        // A position the report leaves out is looked up as -1. When no row is found, the slot is
        // logged and gets no entry, and the others still load.
        const int id = report.self().find(position).value_or(-1);
        if (const settings::ItemRow* row = settings::Item.find(id))
            records[position] = recordOf(*row);
        else
            log::error("开场战斗动画initbattle里的已方配置%d的卡牌Id%d不存在！请检查！", position,
                       id);
    }
    return records;
}

SlotRecords lineupHeroes() {
    SlotRecords records;
    for (int position = 1; position <= kSideSlots; ++position) {
        const std::optional<int> slotIndex = player().lineupInfo().find(position);
        if (!slotIndex)
            continue;
        // The lineup holds an index into the bag, not an item id, so the row is reached through
        // the card's typeId.
        const ItemView card = bag(ItemType::Card).at(*slotIndex);
        require(card.exists(), "没有在背包里找到上阵的卡牌数据！");
        records[position] = recordOf(settings::Item.at(card.typeId()));
    }
    return records;
}

} // namespace

SlotRecord enemyRecord(const BattleEnemyView& enemy) {
    if (enemy.type() == EnemyType::Monster) {
        const settings::MonsterRow* row = settings::Monster.find(enemy.id());
        require(row != nullptr, kUnknownEnemy);
        // Only monsters get a type. A hero card's stays empty, which equals neither elite nor
        // boss.
        return {*row, row->type, row->hpCount};
    }
    require(enemy.type() == EnemyType::Card, "不知道服务器发来的敌人是人是妖！");
    const settings::ItemRow* row = settings::Item.find(enemy.id());
    require(row != nullptr, kUnknownEnemy);
    return recordOf(*row);
}

SlotRecords ownRecords(const BattleReportView& report) {
    return report.isTest() ? openingHeroes(report) : lineupHeroes();
}

} // namespace qz::ui_combat
