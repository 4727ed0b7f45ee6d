// Turns lineups and table rows into fighters.
#include "rules/common_fun.h"
#include "server/cards.h"
#include "server/fight.h"
#include "server/role.h"
#include "settings/monster_tables.h"

namespace qz::server {
namespace {

// A null view, or a book that has no fight skill at its level, adds nothing, so callers can pass
// views without checking them.
void addSkill(Fighter& fighter, const ItemView& book) {
    if (!book)
        return;
    if (const auto skillId = common_fun::getFightSkillId(book.typeId(), book.lv()))
        fighter.skills.push_back(*skillId);
}

Fighter fighterOf(const Role& role, const ItemView& card) {
    // The normal attack is the skill at level 1 of the card's common book. If there is none,
    // value() throws, so no card enters a fight without an attack.
    const int attackBook = settings::Item.at(card.typeId()).commonSkill;
    Fighter fighter{.id = card.typeId(),
                    .type = EnemyType::Card,
                    .hp = card.hp(),
                    .attack = card.attk(),
                    .defence = card.def(),
                    .speed = card.speed(),
                    .hit = card.hit(),
                    .dodge = card.dodge(),
                    .critRate = card.critRate(),
                    .normalAttack = common_fun::getFightSkillId(attackBook, 1).value(),
                    .skills = {}};
    addSkill(fighter, card.geniusSkill());
    // The position tells which bag the slot index belongs to; only skill positions may be looked
    // up in the skill bag.
    for (const auto& [position, slotIndex] : card.equipInfo().entries())
        if (classFittedAt(position) == ItemType::Skill)
            addSkill(fighter, role.bag(ItemType::Skill).at(slotIndex));
    return fighter;
}

Fighter fighterOf(const settings::MonsterRow& monster) {
    return {.id = monster.id,
            .type = EnemyType::Monster,
            .hp = monster.hp,
            .attack = monster.attk,
            .defence = monster.defence,
            .speed = static_cast<double>(monster.speed),
            .hit = static_cast<double>(monster.hit),
            .dodge = static_cast<double>(monster.dodge),
            .critRate = static_cast<double>(monster.critRate),
            .normalAttack = monster.commonSkill,
            .skills = monster.skill};
}

} // namespace

Team teamOf(Role& role) {
    // Has to come before lineup() is read, because a fighter copies hp, attack and the rest, and
    // later recomputing would not reach it.
    role.refresh();
    Team team;
    for (const auto& [position, card] : role.lineup())
        team.emplace(position, fighterOf(role, card));
    return team;
}

std::vector<Team> wavesOf(const settings::Positions& monsters) {
    std::map<int, Team> byNumber;
    for (const auto& [key, id] : monsters)
        byNumber[(key - 1) / kSideSlots].emplace((key - 1) % kSideSlots + 1,
                                                 fighterOf(settings::Monster.at(id)));
    std::vector<Team> waves;
    // Goes by ascending number and drops the gaps: monsters in waves 0 and 2 alone give two teams,
    // not three.
    for (auto& [number, team] : byNumber)
        waves.push_back(std::move(team));
    return waves;
}

} // namespace qz::server
