/*
 * Reads the groups of columns that several tables share, so that each loader combines the groups
 * its files have. The readers fill a row that the caller has already added; a full fight needs
 * both `readLoot` and one of the fight readers, in either order, as they write different fields.
 */
#include "settings/shared_columns.h"

namespace qz::settings {
namespace {

constexpr int kDropColumns = 5;
// Three waves of six positions: 3 x 6 = 18.
constexpr int kMonsterColumns = 18;

} // namespace

void readLooks(const Cells& cells, FighterRow& row) {
    row.quality = cells.member<Quality>("Quality");
    row.icon = cells.text("Icon");
    row.name = cells.text("Name");
    row.desc = cells.text("Desc");
}

void readCombatStats(const Cells& cells, FighterRow& row) {
    row.image = cells.text("Image");
    row.sex = cells.member<Sex>("Sex");
    row.elemnt = cells.member<ElemntType>("Elemnt");
    row.speed = cells.integer("Speed");
    row.hp = cells.real("HP");
    row.hpResume = cells.integer("HPResume");
    row.attk = cells.real("Attk");
    row.defence = cells.real("Defence");
    row.hit = cells.integer("Hit");
    row.dodge = cells.integer("Dodge");
    row.critRate = cells.integer("CritRate");
    row.commonSkill = cells.integer("CommonSkill");
}

void readLoot(const Cells& cells, FightPrize& prize) {
    prize.rmb = cells.clamped("RmbPrize");
    prize.maxItem = cells.integer("MaxItemPrize");
    // The index ties each drop to the rate of the same number, so a gap among the prizes does not
    // shift the rates: a drop at index 3 takes rate 3 even if 2 is absent. Drops are appended, so
    // the prize should belong to a new row.
    for (const auto& [index, id] : cells.positives("Prize", kDropColumns))
        prize.item.push_back({id, cells.integer(nth("Rate", index))});
}

void readFight(const Cells& cells, FightRow& fight) {
    fight.desc = cells.text("Desc");
    fight.name = cells.text("Name");
    fight.icon = cells.text("Icon");
    fight.rule = cells.integer("Rule");
    fight.lv = cells.integer("Lv");
    fight.prize.exp = cells.clamped("ExpPrize");
    fight.prize.cardExp = cells.clamped("CardExpPrize");
    fight.prize.money = cells.clamped("MoneyPrize");
    fight.monster = cells.positives("Monster", kMonsterColumns);
}

void readSingleSceneFight(const Cells& cells, SingleSceneFightRow& fight) {
    readFight(cells, fight);
    fight.image = cells.text("Image");
    fight.bgMusic = cells.text("BgMusic");
}

void checkFight(const RowCheck& check, const FightRow& fight) {
    check("rule", fight.rule);
    check.each("monster", fight.monster);
    // Drops are pairs of id and rate, unlike the plain monster ids above, and only their ids refer
    // to another table.
    check.eachId("initItem", fight.prize.item);
}

} // namespace qz::settings
