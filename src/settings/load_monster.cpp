/*
 * Fills one MonsterRow per row of cells, partly through the shared readLooks and readCombatStats,
 * and tests the finished rows in a separate pass. That pass hands fields to RowCheck under rule
 * names, and the skill list goes under the same name as the common skill.
 */
#include "settings/loader.h"
#include "settings/monster_tables.h"
#include "settings/shared_columns.h"

namespace qz::settings {
namespace {

constexpr int kSkillColumns = 3;

void loadMonster(const Cells& cells, decltype(Monster)::Rows& rows) {
    MonsterRow& monster = addById(rows, cells);
    readLooks(cells, monster);
    readCombatStats(cells, monster);
    monster.lv = cells.integer("Lv");
    // The column number is dropped here, so a skill's place in the list need not match its column.
    for (const auto& [index, skillId] : cells.positives("Skill", kSkillColumns))
        monster.skill.push_back(skillId);
    monster.hpCount = cells.integer("HpCount");
    monster.type = cells.member<MonsterType>("Type");
}

void checkMonster(const decltype(Monster)::Rows& rows) {
    for (const auto& [id, monster] : rows) {
        const RowCheck check("怪物表(Monster.csv)", id);
        check("quality", monster.quality);
        check("sex", monster.sex);
        check("elemnt", monster.elemnt);
        check("skillId", monster.commonSkill);
        check.each("skillId", monster.skill);
        check("hp", monster.hp);
    }
}

const Routines routines{
    "load_monster",
    {
        {"loadMonster", loadMonster},
    },
    {
        {"checkMonster", checkMonster},
    },
};

} // namespace
} // namespace qz::settings
