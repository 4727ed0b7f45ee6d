#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "bench/figures.h"
#include "core/trap.h"
#include "driver/journey.h"
#include "interface/layout_mgr.h"
#include "rules/battle_course.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/ui_combat.h"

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
        const bool isLast = std::ssize(group) == kSideSlots - 1;
        for (int target = firstTarget; target < firstTarget + kSideSlots; ++target)
            action.harms[target] = {combatHarmType::crit, 128600, isLast ? hpLeft : 60};
        group.push_back(std::move(action));
    }
    return group;
}

/// Heavier than any battle of the local server: three full waves with a boss and two elites each.
BattleReportView heaviestBattle() {
    course::Course battle;
    battle.win = true;
    for (int wave = 1; wave <= kMaxWaves; ++wave) {
        int position = 0;
        for (const int monster : kWaveMonsters)
            battle.enemies[enemyKey(wave, ++position)] = {monster, EnemyType::Monster, 10};
        battle.waves.push_back({{onslaught(7, 1, 50), onslaught(1, 7, 0)}});
    }
    return course::toReport(battle, CombatType::Duplicate, kStage);
}

/// Calls `frame` until the playback is over.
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

double percentile99(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() * 99 / 100);
}

void battleUpdateAndBatching(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        driver::HeadlessClient game;
        std::vector<double> seconds;
        int drawCalls = 0;
        playHeaviestBattle(game, [&] {
            const double start = cpuSeconds();
            game.step();
            drawCalls = std::max(drawCalls, game.client().director().batch(640, 960).drawCalls);
            seconds.push_back(cpuSeconds() - start);
        });
        report("battle_frame_p99_cpu_ms", percentile99(seconds) * 1000, 1);
        report("battle_draw_calls", drawCalls, 40);
    }
}
BENCHMARK(battleUpdateAndBatching)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Each frame is also read back, which waits for the software renderer to finish it.
void battleOnSoftwareGl(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // The waves are alike, and drawing is slow enough for one to do.
    constexpr std::size_t kFramesOfAWave = 2200;
    for ([[maybe_unused]] auto round : state) {
        driver::HeadlessClient game;
        std::vector<double> times;
        playHeaviestBattle(game, [&] {
            const Clock::time_point start = Clock::now();
            game.step();
            if (times.size() == kFramesOfAWave)
                return;
            game.screenshot();
            times.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        });
        const double total = std::accumulate(times.begin(), times.end(), 0.0);
        report("battle_software_gl_mean_ms", total / static_cast<double>(times.size()),
               1000.0 / 60);
        report("battle_software_gl_p99_ms", percentile99(times), 1000.0 / 60);
    }
}
BENCHMARK(battleOnSoftwareGl)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qz::bench
