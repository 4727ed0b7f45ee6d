#pragma once

#include <functional>

namespace qz {

class Client;

namespace platform {
class Window;
}

/// Feeds, steps and draws the client until the window is closed, or `isDone` says so.
void runMainLoop(platform::Window& window, Client& client,
                 const std::function<bool()>& isDone = {});

} // namespace qz
