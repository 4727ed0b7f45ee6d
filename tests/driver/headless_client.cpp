/*
 * Runs the client and a local server in one process, on a clock that moves only when step() is
 * called. client() starts the client on first use, and nearly everything else goes through it.
 * stop() destroys the client but keeps the link, the options and the data folder for the next
 * start.
 */
#include "driver/headless_client.h"

#include "base/import.h"

#include <cmath>

namespace qz::driver {
namespace {

class EchoSocket : public platform::WebSocket {
public:
    void send(std::string message) override {
        mEvents.push_back({Kind::Message, std::move(message)});
    }
    void close() override { mEvents.push_back({Kind::Close}); }
    std::vector<platform::WebSocketEvent> poll() override { return std::exchange(mEvents, {}); }

private:
    using Kind = platform::WebSocketEvent::Kind;
    std::vector<platform::WebSocketEvent> mEvents{{Kind::Open}};
};

} // namespace

HeadlessClient::HeadlessClient() {
    dropModules();
    mOptions.dataDirectory = mData.path();
    mOptions.seed = 1;
    mOptions.audible = false;
    mOptions.connect = [this](const std::string&) { return mLink.connect(); };
}

// The client goes before the global profile is put back, so none is running when that changes.
HeadlessClient::~HeadlessClient() {
    stop();
    platform::setProfile(platform::Profile::Desktop);
}

Client& HeadlessClient::client() {
    if (!mClient) {
        mClient = std::make_unique<Client>(mOptions);
        mClient->step(0); // past the splash, unless there is an update to look for
    }
    return *mClient;
}

// startsGame is off only around client(), so a client that already runs is unaffected and a later
// start plays the game again.
showcase::Launcher& HeadlessClient::openShowcase() {
    mOptions.startsGame = false;
    client();
    mOptions.startsGame = true;
    // Without this reset the old launcher would still exist while the new one is built.
    mLauncher.reset();
    mLauncher = std::make_unique<showcase::Launcher>(showcase::Settings{
        .connect = [](const std::string&) { return std::make_unique<EchoSocket>(); }});
    mLauncher->main();
    return *mLauncher;
}

void HeadlessClient::stop() {
    mLauncher.reset();
    mLink.drop(); // while the server still has the tables that it shares with the client
    mClient.reset();
}

void HeadlessClient::step(double elapsed) {
    Client& game = client();
    mClock.advance(elapsed);
    game.step(elapsed);
    mLink.pump();
}

void HeadlessClient::wait(double seconds) {
    // Rounded to whole frames: 0.1 s is 6 frames, and less than half a frame runs none.
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame)
        step();
}

void HeadlessClient::touch(platform::TouchPhase phase, engine::Vec2 point) {
    client().handle(platform::TouchEvent{phase, point.x, point.y});
}

engine::Bitmap HeadlessClient::screenshot() {
    if (!mWindow)
        mWindow = std::make_unique<platform::Window>(platform::WindowOptions{.offscreen = true});
    return client().director().screenshot(mWindowSize.first, mWindowSize.second);
}

} // namespace qz::driver
