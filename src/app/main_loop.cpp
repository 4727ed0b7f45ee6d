/*
 * Drives the client from the window: each pass hands over the pending events, steps the client by
 * the time since the previous pass, then draws and presents. A hidden window is not drawn, but its
 * client is still stepped.
 */
#include "app/main_loop.h"

#include "app/client.h"
#include "core/trap.h"
#include "platform/clock.h"
#include "platform/window.h"

#include <chrono>
#include <thread>

namespace qz {
namespace {

/// Without a display that paces the frames, the loop does.
constexpr double kShortestFrame = 1.0 / 125;
constexpr double kHiddenFrame = 0.1;

} // namespace

void runMainLoop(platform::Window& window, Client& client, const std::function<bool()>& isDone) {
    double frameStart = platform::clock::steadySeconds();
    // An empty isDone must not be called, so it is tested first.
    while (!window.closeRequested() && !(isDone && isDone())) {
        const double previousStart = std::exchange(frameStart, platform::clock::steadySeconds());
        for (const platform::InputEvent& event : window.pollEvents())
            client.handle(event);
        client.step(frameStart - previousStart);

        if (!window.isVisible()) {
            window.waitForEvents(kHiddenFrame);
            continue;
        }
        trap([&] { client.director().draw(window.surface().width, window.surface().height); });
        window.present();
        // A pass that took 3 ms leaves 5 of the 8 ms to sleep; a negative rest doesn't sleep at
        // all.
        const double spare = frameStart + kShortestFrame - platform::clock::steadySeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
}

} // namespace qz
