#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <numeric>
#include <unistd.h>

#include "bench/figures.h"
#include "bench/scenes.h"
#include "core/log_sink.h"
#include "driver/journey.h"
#include "engine/sprite.h"
#include "interface/layout_mgr.h"
#include "interface/layout_tables.h"
#include "platform/window.h"
#include "support/engine_fixture.h"

/// The six figures that the game is held to. Each frame is timed as step() and batch(): all the
/// work before the graphics driver. Processor times are of this thread, which other programs on
/// the machine do not inflate; frame_vs_fill compares those of the whole process, with the
/// software renderer's threads.
namespace qz::bench {
namespace {

using Clock = std::chrono::steady_clock;
using platform::TouchPhase;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile99(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() * 99 / 100);
}

double mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) /
           static_cast<double>(samples.size());
}

/// The resident memory of the process.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A line of /proc/self/status, such as RssFile, in MB.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == field + ":" && status >> kilobytes)
            return kilobytes / 1024;
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

/// The worst frame so far, of any scene.
struct Worst {
    double p99Ms = 0;
    std::string p99Scene;
    int drawCalls = 0;
    std::string drawCallsState;
};
Worst gWorst;

/// Steps and batches one frame, and returns its processor time in ms. The local server, which
/// shares this thread, answers after the clock has stopped.
double timedFrame(driver::HeadlessClient& game) {
    constexpr double kFrame = driver::HeadlessClient::kFrame;
    game.clock().advance(kFrame);
    const double start = cpuSeconds();
    game.client().step(kFrame);
    const int drawCalls = game.client().director().batch(640, 960).drawCalls;
    const double ms = (cpuSeconds() - start) * 1000;
    game.link().pump();
    if (drawCalls > gWorst.drawCalls) {
        gWorst.drawCalls = drawCalls;
        gWorst.drawCallsState = layout_mgr::state();
    }
    return ms;
}

void reportFrames(const std::string& scene, const std::vector<double>& ms) {
    const double p99 = percentile99(ms);
    std::printf("%s: p99 %.3f ms, mean %.3f ms over %zu frames\n", scene.c_str(), p99, mean(ms),
                ms.size());
    if (p99 >= gWorst.p99Ms) {
        gWorst.p99Ms = p99;
        gWorst.p99Scene = scene;
    }
    report("frame_cpu_p99_ms", gWorst.p99Ms, 1);
    report("draw_calls_max", gWorst.drawCalls, 40);
}

/// States that only a battle report, or the making of a role, can lead to; the battle is measured
/// on its own, and the others show what was built before them.
bool needsMoreThanASwitch(const std::string& state) {
    static const std::vector<std::string> kStates{"load_resource", "login",  "sever", "union_name",
                                                  "entrybattle",   "combat", "result"};
    return std::find(kStates.begin(), kStates.end(), state) != kStates.end();
}

/// Signs in a veteran, switches from home to each state in turn and draws it. Measures the
/// longest switch, with the building of its screens, and the memory over that of a bare window.
/// It runs first, in a process that has drawn nothing yet.
void visitingEveryState(benchmark::State& state) {
    core::setConsoleLogging(false);
    for ([[maybe_unused]] auto round : state) {
        double bareMb = 0;
        double bareFileMb = 0;
        {
            platform::Window window({.offscreen = true});
            engine::Director bare([](const std::string&) { return std::string(); });
            bare.screenshot();
            bareMb = residentMegabytes();
            bareFileMb = statusMegabytes("RssFile");
        }

        driver::HeadlessClient game;
        driver::Journey journey(game);
        game.screenshot(); // opens the window
        journey.play("include veteran");
        double longestMs = 0;
        std::string longest;
        int visited = 0;
        for (const auto& [name, row] : layout_mgr::readStateRows("settings/ui/layout_states.csv")) {
            if (needsMoreThanASwitch(name))
                continue;
            layout_mgr::switchState("home");
            game.wait(0.2);
            // The local server's answer, which timedFrame() leaves out, is no part of the switch.
            const double start = cpuSeconds();
            layout_mgr::switchState(name);
            const double switchMs = (cpuSeconds() - start) * 1000;
            const double ms = switchMs + timedFrame(game);
            if (ms > longestMs)
                std::tie(longestMs, longest) = std::tie(ms, name);
            if (layout_mgr::state() != name) {
                state.SkipWithError(("could not switch to " + name).c_str());
                return;
            }
            for (int frame = 0; frame < 20; ++frame)
                timedFrame(game);
            game.screenshot();
            journey.checkErrors();
            ++visited;
        }
        const double rssMb = residentMegabytes();
        std::printf("%d states; the longest switch, %.3f ms, was to %s; %.0f MB resident over a "
                    "bare window's %.0f MB, of which %.0f MB more of mapped files, and %.0f MB of "
                    "textures\n",
                    visited, longestMs, longest.c_str(), rssMb, bareMb,
                    statusMegabytes("RssFile") - bareFileMb,
                    static_cast<double>(game.client().director().textureBytes()) / (1 << 20));
        report("state_switch_max_ms", longestMs, 16);
        report("rss_over_bare_mb", rssMb - bareMb, 100);
        report("draw_calls_max", gWorst.drawCalls, 40);
        std::printf("the most draw calls so far: %d, in %s\n", gWorst.drawCalls,
                    gWorst.drawCallsState.c_str());
    }
    core::setConsoleLogging(true);
}
BENCHMARK(visitingEveryState)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From the start of the client to the login screen: the splash, the tables and the preloaded
/// screens, on a stepped clock. The first run warms the disk's cache and is not counted.
void startingUp(benchmark::State& state) {
    core::setConsoleLogging(false);
    std::vector<double> seconds;
    std::vector<double> wallSeconds;
    for ([[maybe_unused]] auto round : state) {
        driver::HeadlessClient game;
        const Clock::time_point wallStart = Clock::now();
        const double start = cpuSeconds();
        game.client();
        while (layout_mgr::state() != "login") {
            timedFrame(game);
            if (game.clock().elapsed() > 60) {
                state.SkipWithError("the login screen did not come");
                return;
            }
        }
        seconds.push_back(cpuSeconds() - start);
        wallSeconds.push_back(millisecondsSince(wallStart) / 1000);
    }
    core::setConsoleLogging(true);
    seconds.erase(seconds.begin());
    wallSeconds.erase(wallSeconds.begin());
    std::sort(seconds.begin(), seconds.end());
    std::sort(wallSeconds.begin(), wallSeconds.end());
    std::printf("start to login: median %.3f s of processor time, %.3f s of wall time\n",
                seconds[seconds.size() / 2], wallSeconds[wallSeconds.size() / 2]);
    report("start_to_login_s", seconds[seconds.size() / 2], 0.5);
}
BENCHMARK(startingUp)->Iterations(6)->Unit(benchmark::kMillisecond);

void framesAtHome(benchmark::State& state) {
    core::setConsoleLogging(false);
    for ([[maybe_unused]] auto round : state) {
        driver::HeadlessClient game;
        driver::Journey journey(game);
        journey.play("include veteran");
        std::vector<double> ms;
        for (int frame = 0; frame < 1200; ++frame)
            ms.push_back(timedFrame(game));
        journey.checkErrors();
        reportFrames("home", ms);
    }
    core::setConsoleLogging(true);
}
BENCHMARK(framesAtHome)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A finger flicks the equipment list of a full bag up, again and again, and lets it glide.
void scrollingTheBag(benchmark::State& state) {
    core::setConsoleLogging(false);
    for ([[maybe_unused]] auto round : state) {
        driver::HeadlessClient game;
        driver::Journey journey(game);
        journey.play("include veteran");
        game.link().editRole(fillEquipmentBag);
        game.wait(1);
        journey.play("open equip_list\nwait 1\nexpect visible list_view[0]");
        std::vector<double> ms;
        for (int flick = 0; flick < 12; ++flick) {
            engine::Vec2 finger{320, 300};
            game.touch(TouchPhase::Began, finger);
            ms.push_back(timedFrame(game));
            for (int frame = 0; frame < 20; ++frame) {
                finger.y += 20;
                game.touch(TouchPhase::Moved, finger);
                ms.push_back(timedFrame(game));
            }
            game.touch(TouchPhase::Ended, finger);
            for (int frame = 0; frame < 60; ++frame)
                ms.push_back(timedFrame(game));
        }
        journey.play("expect not visible list_view[0]\nexpect rows list_view = 2000");
        reportFrames("scrolling a bag of 2000", ms);
    }
    core::setConsoleLogging(true);
}
BENCHMARK(scrollingTheBag)->Iterations(1)->Unit(benchmark::kMillisecond);

void battleFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        driver::HeadlessClient game;
        std::vector<double> ms;
        playHeaviestBattle(game, [&] { ms.push_back(timedFrame(game)); });
        reportFrames("the heaviest battle", ms);
        std::printf("the most draw calls so far: %d, in %s\n", gWorst.drawCalls,
                    gWorst.drawCallsState.c_str());
    }
}
BENCHMARK(battleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The processor time of the whole process, the renderer's threads with it.
double processCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// What a frame of the software renderer costs: the processor time of all threads, which other
/// programs do not inflate, and the wall time, which they do.
struct DrawCost {
    double cpuMs = 0;
    double wallMs = 0;
    int frames = 0;

    template <class Frame>
    void measure(Frame&& frame) {
        const double cpuStart = processCpuMilliseconds();
        const Clock::time_point start = Clock::now();
        frame();
        cpuMs += processCpuMilliseconds() - cpuStart;
        wallMs += millisecondsSince(start);
        ++frames;
    }
    double cpuPerFrame() const { return cpuMs / frames; }
    double wallPerFrame() const { return wallMs / frames; }
};

/// Four blended quads over the whole window, each frame read back as a battle frame is below.
void addFillFrames(DrawCost& cost) {
    constexpr int kFrames = 200;
    platform::Window window({.offscreen = true});
    test::Stage stage;
    stage.writeImage("veil.png", engine::Bitmap(640, 960, {40, 60, 200, 128}));
    for (int quad = 0; quad < 4; ++quad)
        stage.scene().add<engine::Sprite>("veil.png").setPosition(320, 480);
    if (stage.director.batch(640, 960).triangles != 8)
        throw std::runtime_error("the veils are not four quads");
    stage.director.screenshot();
    for (int frame = 0; frame < kFrames; ++frame)
        cost.measure([&] { stage.director.screenshot(); });
}

/// A whole battle frame on the software renderer, with update, drawing and reading back, against
/// the cost of filling the window four times, which is measured before and after it.
void battleOverFill(benchmark::State& state) {
    // The waves are alike, and drawing is slow enough for one to do.
    constexpr int kFramesOfAWave = 2200;
    for ([[maybe_unused]] auto round : state) {
        DrawCost fill;
        addFillFrames(fill);
        driver::HeadlessClient game;
        DrawCost battle;
        playHeaviestBattle(game, [&] {
            if (battle.frames == kFramesOfAWave)
                game.step();
            else
                battle.measure([&] {
                    game.step();
                    game.screenshot();
                });
        });
        addFillFrames(fill);
        std::printf("software GL: a battle frame %.3f ms of processor time (%.3f ms of wall time), "
                    "four fills %.3f ms (%.3f ms)\n",
                    battle.cpuPerFrame(), battle.wallPerFrame(), fill.cpuPerFrame(),
                    fill.wallPerFrame());
        report("frame_vs_fill", battle.cpuPerFrame() / fill.cpuPerFrame(), 2);
    }
}
BENCHMARK(battleOverFill)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qz::bench
