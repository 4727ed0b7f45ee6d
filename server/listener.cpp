/*
 * Accepts WebSocket clients on the loopback address and passes frames between them and the game.
 * Each accepted socket becomes a Peer, which reads the HTTP upgrade request, completes the
 * handshake, then loops over reads, while frames from the game wait in a queue that is written one
 * at a time. A one-second timer drives the game's clock. Everything runs as handlers on one
 * io_context and one thread, so no state is locked. The game is held by reference and must outlive
 * the listener, because dying peers still call it.
 */
#include "server/listener.h"

#include <deque>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket.hpp>

#include "server/game_server.h"

namespace qz::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;

/// A client that connects to this path gets its own frames back, and never meets the game.
constexpr const char* kEchoPath = "/echo";
// 64 KiB for one incoming message; a longer one makes the read fail, which closes the peer.
constexpr std::size_t kLargestFrame = 64 * 1024;
/// A client that reads nothing is dropped once this many frames wait for it.
constexpr std::size_t kMostWaitingFrames = 20000;

/// One client. It lives as long as one of its reads or writes is under way.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    Peer(GameServer& game, Tcp::socket socket) : mGame(game), mStream(std::move(socket)) {}

    // Runs once the last handler holding the peer is gone. An echo peer has no connection to end.
    ~Peer() {
        if (mConnection)
            mGame.disconnect(*mConnection);
    }

    void start() {
        beast::error_code ignored;
        mStream.next_layer().set_option(Tcp::no_delay(true), ignored);
        mStream.binary(true);
        mStream.read_message_max(kLargestFrame);
        // The upgrade request is read separately, so that its path is still at hand once the
        // handshake is done.
        beast::http::async_read(mStream.next_layer(), mBuffer, mRequest,
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error)
                                        self->accept();
                                });
    }

private:
    void accept() {
        mBuffer.clear();
        mStream.async_accept(mRequest, [self = shared_from_this()](beast::error_code error) {
            if (error)
                return;
            // The sink holds a plain pointer on purpose: a shared one, kept by the game, would
            // stop the peer from ever being destroyed and so from disconnecting.
            if (self->mRequest.target() != kEchoPath)
                self->mConnection = self->mGame.connect(
                    [peer = self.get()](const std::string& frame) { peer->queue(frame); });
            self->read();
        });
    }

    void read() {
        mStream.async_read(mBuffer,
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               if (error)
                                   return self->close();
                               self->receive(beast::buffers_to_string(self->mBuffer.data()));
                               // A read appends to the buffer, so without this the next frame
                               // would arrive glued to the last one.
                               self->mBuffer.clear();
                               self->read();
                           });
    }

    void receive(const std::string& frame) {
        if (mConnection)
            mGame.receive(*mConnection, frame);
        else
            queue(frame);
    }

    // The frame being written counts too: with 20000 in the queue, the next one closes the socket
    // and is not queued.
    void queue(const std::string& frame) {
        if (mWaiting.size() >= kMostWaitingFrames)
            return close();
        mWaiting.push_back(frame);
        // A size of one means that no write was under way. Otherwise the running write's handler
        // goes on to this frame; the stream allows one write at a time.
        if (mWaiting.size() == 1)
            write();
    }

    void write() {
        mStream.async_write(asio::buffer(mWaiting.front()),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (error)
                                    return self->close();
                                // Popped only now, since the write reads straight from the front
                                // string. Adding at the back of a deque leaves that string in
                                // place.
                                self->mWaiting.pop_front();
                                if (!self->mWaiting.empty())
                                    self->write();
                            });
    }

    // Drops the TCP connection without a closing handshake. Pending reads and writes then end with
    // an error and let go of the peer.
    void close() {
        beast::error_code ignored;
        mStream.next_layer().close(ignored);
    }

    GameServer& mGame;
    beast::websocket::stream<Tcp::socket, /*deflateSupported=*/false> mStream;
    beast::flat_buffer mBuffer;
    beast::http::request<beast::http::empty_body> mRequest;
    std::deque<std::string> mWaiting;
    std::optional<GameServer::ConnectionId> mConnection; ///< none for an echo
};

} // namespace

class Listener::Impl {
public:
    Impl(GameServer& game, unsigned short port)
        : acceptor(context, {asio::ip::address_v4::loopback(), port}), mGame(game) {
        accept();
        tick();
    }

    // Declared before the acceptor and the timer, which are built on it and must be destroyed
    // before it.
    asio::io_context context{1};
    Tcp::acceptor acceptor;

private:
    void accept() {
        acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (!error)
                std::make_shared<Peer>(mGame, std::move(socket))->start();
            // Waits for the next client even after a failed accept.
            accept();
        });
    }

    // The constructor makes the first call, so the game is updated once before anything is served;
    // each expiry then sets the timer anew.
    void tick() {
        mGame.update();
        mTimer.expires_after(std::chrono::seconds(1));
        mTimer.async_wait([this](beast::error_code) { tick(); });
    }

    GameServer& mGame;
    asio::steady_timer mTimer{context};
};

Listener::Listener(GameServer& game, unsigned short port)
    : mImpl(std::make_unique<Impl>(game, port)) {}

Listener::~Listener() = default;

// Asks the socket, so that a listener made with port 0 gives the port it really got.
unsigned short Listener::port() const {
    return mImpl->acceptor.local_endpoint().port();
}

void Listener::run() {
    asio::signal_set signals(mImpl->context, SIGINT, SIGTERM);
    signals.async_wait([this](beast::error_code, int) { mImpl->context.stop(); });
    mImpl->context.run();
}

void Listener::poll() {
    mImpl->context.poll();
}

} // namespace qz::server
