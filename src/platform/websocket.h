#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qz::platform {

struct WebSocketEvent {
    enum class Kind { Open, Message, Error, Close };

    Kind kind;
    /// The bytes of a message, or the reason of an error.
    std::string data;
};

/// One client connection. It starts connecting when it is made, and no call ever blocks.
///
/// Its life is `Open`, any number of `Message`s and one `Close`. A failure, also that of the
/// attempt to connect, is an `Error` followed by the `Close`. Destroying it drops the connection.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// Queues one binary message. Ignored unless the connection is open.
    virtual void send(std::string message) = 0;

    /// Says goodbye to the peer after the messages already queued.
    virtual void close() = 0;

    /// Does the pending network work and returns what happened since the last call.
    virtual std::vector<WebSocketEvent> poll() = 0;
};

/// Makes a connection to "ws://host:port" or "ws://host:port/path"; nothing for an unusable
/// address.
using WebSocketFactory = std::function<std::unique_ptr<WebSocket>(const std::string& url)>;

/// The factory of real TCP connections.
std::unique_ptr<WebSocket> connectWebSocket(const std::string& url);

} // namespace qz::platform
