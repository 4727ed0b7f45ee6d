/*
 * Sends real mouse and key input through an X server to a window and checks that it reaches the
 * controls. The display has to be up before the window is created. From then on, perform runs an
 * xdotool command, hands the window's events to the stage's router and advances frames until the
 * expected state appears.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/widgets/edit_box.h"
#include "platform/window.h"
#include "support/widget_stage.h"

namespace qz::engine {
namespace {

/// An X server of the test's own, which DISPLAY names for as long as it runs.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int channel[2];
        if (pipe(channel) != 0)
            return;
        const std::string descriptor = std::to_string(channel[1]);
        // The server picks a free display itself and writes its number and a newline to the
        // inherited end of the pipe.
        const char* command[] = {"Xvfb",    "-displayfd", descriptor.c_str(), "-noreset",
                                 "-screen", "0",          "800x1200x24",      nullptr};
        if (posix_spawnp(&mServer, "Xvfb", nullptr, nullptr, const_cast<char**>(command), environ))
            mServer = 0;
        // Without closing this copy, the read below would never see the end of the pipe if the
        // server failed to start or died.
        close(channel[1]);
        for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';)
            mNumber += digit;
        close(channel[0]);
        setenv("DISPLAY", (":" + mNumber).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // The check matters because kill with 0 would signal the test's own process group. Waiting
        // afterwards reaps the child.
        if (mServer > 0 && kill(mServer, SIGTERM) == 0)
            waitpid(mServer, nullptr, 0);
    }

    bool isUp() const { return !mNumber.empty(); }

private:
    pid_t mServer = 0;
    std::string mNumber;
};

TEST(RealWindowTest, ClicksAndKeysReachTheControls) {
    // Declared before the window, so it is destroyed after it.
    const VirtualDisplay display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    // Half size and too wide, so the clicks must pass through the letterbox.
    platform::Window window({.title = "RealWindowTest", .width = 400, .height = 480});
    test::WidgetStage stage;
    const Layer& layer = stage.show(R"({"Panel": "", "children": [
        {"Field": "name", "rect": [20, 860, 200, 60]},
        {"CheckBox": "ok", "rect": [580, 20, 40, 40]}]})");

    // False means that the command failed or that done still did not hold after 500 frames, about
    // ten seconds when no events arrive.
    const auto perform = [&](const std::string& input, const std::function<bool()>& done) {
        if (std::system(("xdotool search --name RealWindowTest " + input).c_str()) != 0)
            return false;
        for (int frame = 0; frame < 500 && !done(); ++frame) {
            window.waitForEvents(0.02);
            for (const platform::InputEvent& event : window.pollEvents())
                stage.router.handle(event);
            stage.advance(stage.kFrame);
        }
        return done();
    };

    // The condition holds at once, so only the exit status of the command counts.
    ASSERT_TRUE(perform("windowfocus --sync", [] { return true; }));
    // A click that comes together with the focus would only count as focusing the window.
    for (int frame = 0; frame < 15; ++frame) {
        window.pollEvents();
        usleep(20'000);
    }
    // The picture is 320 by 480 with bars of 40 at the sides. Pixel (100, 35) thus becomes x (100
    // - 40) * 2 = 120 and y (480 - 35) * 2 = 890, inside the field.
    ASSERT_TRUE(perform("mousemove --window %1 100 35 click --window 0 1",
                        [&] { return stage.router.focus() != nullptr; }));
    EXPECT_TRUE(perform("key --window 0 M o o n x BackSpace 7", [&] {
        return layer.at("name").text() == "Moon7";
    })) << layer.at("name").text();
    // By the same sums this is (600, 40), the middle of the check box.
    EXPECT_TRUE(perform("mousemove --window %1 340 460 click --window 0 1",
                        [&] { return layer.at("ok").isSelected(); }));
}

} // namespace
} // namespace qz::engine
