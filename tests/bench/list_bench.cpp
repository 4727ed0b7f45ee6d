/*
 * Compares the processor time of scrolling a list of 5000 rows with that of scrolling one of 50,
 * to show whether the cost of a frame grows with the number of rows. Both measurements share one
 * stage and one ListView, which scrollSeconds refills to the wanted length before it scrolls. The
 * ratio of the two sums goes to report with a limit of 1.2.
 */
#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "engine/widgets/list_view.h"
#include "support/widget_stage.h"

namespace qz::bench {
namespace {

using namespace engine;

constexpr const char* kRow = R"({"Panel": "", "size": [620, 150], "src": "tile.png", "children": [
    {"Image": "icon${i}", "src": "tile.png", "repeat": 6, "at": [40, 40], "step": [40, 0]},
    {"Label": "name", "at": [200, 110]}, {"Button": "go", "src": "tile.png", "text": "培养"}]})";

ListView& addList(test::WidgetStage& stage) {
    auto& list = stage.scene().add<ListView>(Size{640, 658}, Direction::Vertical, -4);
    for (int slot = 0; slot < 6; ++slot)
        list.addSlot(buildLayout(kRow, "row"));
    list.setEventHandler([&list](WidgetEvent) {
        // Numbers of one length, so that both lists have as much text to draw.
        list.getUpdateChild()->at("name").setNumber(10000 + list.getUpdateDataIndex());
        list.setUpdateSuccess(true);
    });
    return list;
}

/// The processor time of scrolling through 40 rows in the middle of the list, frame by frame.
double scrollSeconds(test::WidgetStage& stage, ListView& list, int rows) {
    constexpr int kRowsPassed = 40;
    constexpr int kFramesPerRow = 4;
    list.initChildWithDataLength(rows, true);
    // Starts 20 rows short of the middle, so that the 40 rows passed lie around it: with 50 rows
    // the offset is 5 rows, with 5000 it is 2480.
    list.moveChildren(list.pitch() * static_cast<float>(rows - kRowsPassed) / 2);
    const double start = cpuSeconds();
    for (int frame = 0; frame < kRowsPassed * kFramesPerRow; ++frame) {
        list.moveChildren(list.pitch() / kFramesPerRow);
        stage.director.step(test::Stage::kFrame);
        stage.director.batch(640, 960);
    }
    return cpuSeconds() - start;
}

void scrollingLists(benchmark::State& state) {
    test::WidgetStage stage;
    stage.writeImage("tile.png", Bitmap(32, 32, kWhite));
    ListView& list = addList(stage);
    scrollSeconds(stage, list, 50); // fills the caches

    double few = 0;
    double many = 0;
    for ([[maybe_unused]] auto round : state) {
        few += scrollSeconds(stage, list, 50);
        many += scrollSeconds(stage, list, 5000);
    }
    // Each round adds one run of either length, so the number of rounds cancels out in the ratio.
    report("list_5000_over_50_rows", many / few, 1.2);
}
BENCHMARK(scrollingLists)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qz::bench
