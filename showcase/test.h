#pragma once

#include "engine/node.h"
#include "platform/websocket.h"

#include <functional>

namespace qz::showcase {

struct Settings {
    /// A WebSocket service that returns what it is sent, as the local server does at this path.
    std::string echoUrl = "ws://127.0.0.1:9627/echo";
    platform::WebSocketFactory connect = platform::connectWebSocket;
    engine::Size window = engine::kDesignSize;
};

/// What a case shows: a scene of its own, which ends when it is left, or the game's root scene.
struct CaseScene {
    engine::Owned<> own = {};
    bool isRootScene = false;
};

struct Case {
    /// The label in the menu.
    std::string name;
    /// Throws when the case lacks what it needs.
    std::function<CaseScene()> test;
};

/// The cases, in the order of the menu.
std::vector<Case> listCases(const Settings& settings);

/// The menu of cases. It takes the stage from the root scene of a started client, and gives it back
/// when it ends, which must be before the client does.
class Launcher {
public:
    explicit Launcher(const Settings& settings);
    Launcher(std::vector<Case> cases, engine::Size window);
    ~Launcher();

    /// Builds the launcher's scene and runs it.
    void main();
    /// Whether the close entry has been tapped.
    bool isClosed() const { return mClosed; }

private:
    void addCloseMenu(engine::Node& layer);
    void addCaseMenu(engine::Node& layer);
    void addBackMenu(engine::Node& scene);
    void drag(engine::Vec2 touch);
    void runCase(int tag);
    void showScene(engine::Owned<> next);

    std::vector<Case> mCases;
    engine::Size mWindow;
    engine::Handle<> mScene;
    engine::Handle<> mMenu;
    /// The two lasting scenes, each while it is not the running one.
    engine::Owned<> mParkedLauncher;
    engine::Owned<> mParkedRoot;
    engine::Vec2 CurPos;
    engine::Vec2 BeginPos;
    bool mClosed = false;
};

} // namespace qz::showcase
