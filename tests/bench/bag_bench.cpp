/*
 * Measures the processor time of opening the equipment list with a full bag. The role is signed in
 * and its bag filled once; each round then returns home off the clock and times the switch, one
 * step and the batching.
 */
#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "bench/scenes.h"
#include "driver/journey.h"
#include "interface/layout_mgr.h"
#include "settings/item_tables.h"

namespace qz::bench {
namespace {

// Must match the number of items that fillEquipmentBag adds, or the benchmark stops with an error.
constexpr int kItems = 2000;

/// The frame in which the tab opens: sorting the bag, filling the rows and batching them.
void openingTheBag(benchmark::State& state) {
    core::setConsoleLogging(false);
    driver::HeadlessClient game;
    driver::Journey(game).play("include veteran");
    game.link().editRole(fillEquipmentBag);
    game.wait(1);
    if (bag(ItemType::Equip).size() != kItems) {
        state.SkipWithError("the bag was not filled");
        return;
    }

    double seconds = 0;
    for ([[maybe_unused]] auto round : state) {
        layout_mgr::switchState("home");
        game.step();
        const double start = cpuSeconds();
        layout_mgr::switchState("equip_list");
        game.step();
        game.client().director().batch(640, 960);
        seconds += cpuSeconds() - start;
    }
    // The mean of all rounds, held to the length of one frame.
    report("bag_2000_open_ms", seconds * 1000 / static_cast<double>(state.iterations()),
           driver::HeadlessClient::kFrame * 1000);
}
BENCHMARK(openingTheBag)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace qz::bench
