#pragma once

#include <memory>

namespace qz::server {

class GameServer;

/// Serves a GameServer over WebSocket on the loopback address, all on the calling thread.
class Listener {
public:
    /// Port 0 takes any free one. Throws when the port is in use.
    Listener(GameServer& game, unsigned short port);
    ~Listener();

    unsigned short port() const;

    /// Serves until the process is interrupted or terminated.
    void run();
    /// Serves what is ready, and returns at once.
    void poll();

private:
    class Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace qz::server
