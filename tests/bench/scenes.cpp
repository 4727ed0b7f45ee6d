/*
 * Prepares two heavy loads for benchmarks: a bag filled up to 2000 pieces of equipment, and a
 * battle report built by hand and played on the combat screen. The report is made of the groups of
 * onslaught, which heaviestBattle strings into waves; playHeaviestBattle then runs frames until
 * the combat state is left.
 */
#include "bench/scenes.h"

#include "core/log_sink.h"
#include "driver/journey.h"
#include "interface/layout_mgr.h"
#include "rules/battle_course.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/ui_combat.h"
#include "settings/item_tables.h"

namespace qz::bench {
namespace {

constexpr int kStage = 10102;
constexpr int kWaveMonsters[] = {10121091, 10301043, 10121092, 10221093, 10121091, 10201033};
/// Meteors with their particles, a blizzard, and three cut-ins that end in a full-screen effect.
constexpr int kSkills[] = {40020301, 40020301, 40022201, 40031801, 40023601, 40023901};

/// All six of a side strike all six of the other critically, in one group.
course::Group onslaught(int firstActor, int firstTarget, int hpLeft) {
    course::Group group;
    for (const int skill : kSkills) {
        course::Action action{firstActor++, skill, {}};
        // The group does not hold the current action yet, so it has 5 entries while the sixth is
        // made. Only that last strike leaves hpLeft; the five before it leave 60.
        const bool isLast = std::ssize(group) == kSideSlots - 1;
        for (int target = firstTarget; target < firstTarget + kSideSlots; ++target)
            action.harms[target] = {combatHarmType::crit, 128600, isLast ? hpLeft : 60};
        group.push_back(std::move(action));
    }
    return group;
}

BattleReportView heaviestBattle() {
    course::Course battle;
    battle.win = true;
    for (int wave = 1; wave <= kMaxWaves; ++wave) {
        int position = 0;
        for (const int monster : kWaveMonsters)
            battle.enemies[enemyKey(wave, ++position)] = {monster, EnemyType::Monster, 10};
        // Actors 7 to 12 strike first and leave targets 1 to 6 at 50; then 1 to 6 strike back and
        // leave 7 to 12 at 0.
        battle.waves.push_back({{onslaught(7, 1, 50), onslaught(1, 7, 0)}});
    }
    return course::toReport(battle, CombatType::Duplicate, kStage);
}

} // namespace

void fillEquipmentBag(server::Role& role) {
    constexpr int kItems = 2000;
    const BagView pieces = role.bag(ItemType::Equip);
    // The pieces already in the bag supply the kinds, so it must not start empty: the remainder
    // below divides by their number.
    const std::vector<ItemView> kinds = pieces.all();
    for (int count = pieces.size(); count < kItems; ++count)
        role.give(kinds[static_cast<std::size_t>(count) % kinds.size()].typeId())
            .setForge(count % 31);
}

void playHeaviestBattle(driver::HeadlessClient& game, const std::function<void()>& frame) {
    core::setConsoleLogging(false);
    driver::Journey journey(game);
    journey.play("include veteran");
    combat_mgr::setCurrent(CombatType::Duplicate, kStage);
    layout_mgr::switchState("combat");
    layout_mgr::get<CUiCombat>().combat(heaviestBattle());
    while (layout_mgr::state() == "combat") {
        frame();
        journey.checkErrors();
    }
    game.stop();
    core::setConsoleLogging(true);
}

} // namespace qz::bench
