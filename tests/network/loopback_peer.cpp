/*
 * Implements the peer with one asio context that runs inside poll(). Accepting and reading re-arm
 * themselves, and received frames collect until takeFrames() empties the list. Sending is
 * synchronous and goes to the current connection, so send(), sendRaw() and drop() need one that
 * poll() has accepted.
 */
#include "loopback_peer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <utility>

namespace qz::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

struct LoopbackPeer::Impl {
    struct Connection {
        // The false switches off the WebSocket compression extension.
        beast::websocket::stream<tcp::socket, false> stream;
        beast::flat_buffer inbox{};
    };

    void acceptNext() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error)
                return;
            socket.set_option(tcp::no_delay(true));
            current.reset(new Connection{decltype(Connection::stream)(std::move(socket))});
            current->stream.binary(true);
            // The handler holds its connection, so one that has been replaced stays alive until
            // its pending operation ends.
            current->stream.async_accept([this, connection = current](beast::error_code failure) {
                if (!failure)
                    readNext(connection);
            });
            acceptNext();
        });
    }

    void readNext(const std::shared_ptr<Connection>& connection) {
        connection->stream.async_read(
            connection->inbox, [this, connection](beast::error_code error, std::size_t) {
                if (error)
                    return;
                frames.push_back(beast::buffers_to_string(connection->inbox.data()));
                // async_read appends to the buffer, so without this the next frame would begin
                // with the last one.
                connection->inbox.clear();
                readNext(connection);
            });
    }

    asio::io_context context;
    // Needs the context, which is therefore declared before it. Port 0 asks the system for a free
    // port.
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    std::shared_ptr<Connection> current;
    std::vector<std::string> frames;
};

LoopbackPeer::LoopbackPeer() : mImpl(std::make_unique<Impl>()) {
    mImpl->acceptNext();
}

LoopbackPeer::~LoopbackPeer() = default;

int LoopbackPeer::port() const {
    return mImpl->acceptor.local_endpoint().port();
}

void LoopbackPeer::poll() {
    // Runs the handlers that are ready and returns without waiting.
    mImpl->context.poll();
}

std::vector<std::string> LoopbackPeer::takeFrames() {
    return std::exchange(mImpl->frames, {});
}

void LoopbackPeer::send(const std::string& frame) {
    mImpl->current->stream.write(asio::buffer(frame));
}

void LoopbackPeer::sendRaw(const std::string& bytes) {
    asio::write(mImpl->current->stream.next_layer(), asio::buffer(bytes));
}

void LoopbackPeer::drop() {
    // Closes the TCP socket with no WebSocket close frame.
    mImpl->current->stream.next_layer().close();
}

} // namespace qz::test
