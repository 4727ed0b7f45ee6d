/*
 * Measures the processor time and draw calls of a frame with 2000 sprites in constant motion,
 * using 16 small images in turn. The scene is built and drawn once before the clock starts, so the
 * reported mean covers only the repeated frames.
 */
#include "bench/figures.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"

#include <benchmark/benchmark.h>

namespace qz::bench {
namespace {

using namespace engine;

/// Steps and batches one frame: all the work that comes before the graphics driver.
FrameStats runFrame(test::Stage& stage) {
    stage.director.step(test::Stage::kFrame);
    return stage.director.batch(640, 960);
}

void movingSprites(benchmark::State& state) {
    constexpr int kSprites = 2000;
    constexpr int kImages = 16;
    test::Stage stage;
    for (int i = 0; i < kImages; ++i)
        stage.writeImage(std::to_string(i) + ".png", Bitmap(32, 32, {i * 16, 128, 255}));
    for (int i = 0; i < kSprites; ++i) {
        auto& sprite = stage.scene().add<Sprite>(std::to_string(i % kImages) + ".png");
        // Rows of 40, so sprite 41 stands in column 1 of row 1, at (34, 37).
        sprite.setPosition(20 + i % 40 * 14, 20 + i / 40 * 17);
        const double seconds = 0.5 + i % 7 * 0.1;
        // Each move is undone by the next, so sprites never drift away, however many frames are
        // run.
        sprite.run(forever(sequence(moveBy(seconds, {40, 60}), moveBy(seconds, {-40, -60}))));
    }
    FrameStats stats = runFrame(stage);

    const double start = cpuSeconds();
    for ([[maybe_unused]] auto frame : state)
        stats = runFrame(stage);
    const double frameSeconds = (cpuSeconds() - start) / static_cast<double>(state.iterations());
    report("sprites_2000_cpu_ms", frameSeconds * 1000, 1);
    report("sprites_2000_draw_calls", stats.drawCalls, 3);
}
BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qz::bench
