#pragma once

#include "app/client.h"
#include "driver/memory_link.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "showcase/test.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <memory>
#include <utility>

namespace qz::driver {

/// The real client and a local server on a stepped clock, with a data folder of their own. Nothing
/// is drawn until a screenshot is asked for.
class HeadlessClient {
public:
    static constexpr double kFrame = 1.0 / 60;

    HeadlessClient();
    ~HeadlessClient();

    /// Changes take effect at the next start.
    ClientOptions& options() { return mOptions; }
    bool hasStarted() const { return mClient != nullptr; }
    /// Starts the client if need be.
    Client& client();
    engine::Node& scene() { return client().director().scene(); }
    /// Shows the showcase's launcher. A client that has not started yet starts without the game.
    showcase::Launcher& openShowcase();
    /// Exits the client. The data folder and the server's accounts stay.
    void stop();

    void step(double elapsed = kFrame);
    /// Runs frames for that long.
    void wait(double seconds);

    void touch(platform::TouchPhase phase, engine::Vec2 point);
    /// The window that screenshots show: the design surface scaled to fit, with bars beside it.
    void setWindowSize(int width, int height) { mWindowSize = {width, height}; }
    engine::Bitmap screenshot();

    MemoryLink& link() { return mLink; }
    platform::clock::ManualClock& clock() { return mClock; }
    test::LogCapture& log() { return mLog; }

private:
    test::LogCapture mLog;
    test::TempDir mData;
    platform::clock::ManualClock mClock;
    MemoryLink mLink;
    ClientOptions mOptions;
    std::unique_ptr<platform::Window> mWindow;
    std::pair<int, int> mWindowSize{platform::kDesignWidth, platform::kDesignHeight};
    std::unique_ptr<Client> mClient;
    std::unique_ptr<showcase::Launcher> mLauncher;
};

} // namespace qz::driver
