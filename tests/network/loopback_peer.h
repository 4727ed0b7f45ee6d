#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qz::test {

/// The far end of a real WebSocket connection on loopback. It does nothing until it is polled.
class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();

    int port() const;
    /// Accepts a connection, which replaces the last one, and reads from it.
    void poll();
    /// The frames received since the last call.
    std::vector<std::string> takeFrames();

    void send(const std::string& frame);
    /// Writes to the socket below the WebSocket layer.
    void sendRaw(const std::string& bytes);
    /// Drops the connection without a goodbye.
    void drop();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace qz::test
