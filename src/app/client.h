#pragma once

#include "app/config.h"
#include "app/update_settings.h"
#include "engine/director.h"
#include "engine/widgets/input_router.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/profile.h"
#include "platform/websocket.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz {

class BootLoader;
class Splash;

struct ClientOptions {
    platform::Profile profile = platform::Profile::Desktop;
    std::string serverHost{config::GS.net.ip};
    int serverPort = config::GS.net.port;
    /// Takes the place of the writable directory and, on the desktop, of the working directory.
    std::string dataDirectory;
    UpdateSettings update;
    bool showStats = config::fps;
    /// Makes the run repeat exactly.
    std::optional<std::uint64_t> seed;
    bool audible = true;
    /// Off: start-up ends before the first state, for a host that shows scenes of its own.
    bool startsGame = true;
    platform::WebSocketFactory connect = platform::connectWebSocket;
};

/// The whole game, from start-up to exit, without a window or a clock of its own: its host feeds it
/// input and steps it, and has the director draw it. There is one at a time.
class Client {
public:
    /// The splash's text when another process uses the data folder.
    static constexpr const char* kDataFolderInUse = "游戏已在运行！\n同一数据目录只能打开一个游戏";

    explicit Client(const ClientOptions& options);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// False while the splash is shown, and for good when start-up failed (the log says why).
    bool isRunning() const { return mRunning; }

    void handle(const platform::InputEvent& event);
    void step(double elapsed);

    engine::Director& director() { return mDirector; }

private:
    void installCallbacks();
    void boot();
    void startUp();

    engine::Director mDirector;
    engine::InputRouter mInput;
    ClientOptions mOptions;
    std::optional<platform::files::FolderLock> mDataLock;
    std::unique_ptr<BootLoader> mBootLoader;
    engine::Handle<Splash> mSplash;
    bool mRunning = false;
};

} // namespace qz
