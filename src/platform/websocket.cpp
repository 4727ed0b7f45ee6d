/*
 * Runs a WebSocket client on Boost.Beast without blocking the caller. The host is looked up first,
 * on a separate thread unless it is numeric, and poll() starts the connection once the endpoints
 * are ready. From there a chain of completion handlers connects, shakes hands, reads and writes.
 * They run only inside poll() and close(), on the caller's thread, so the connection's state needs
 * no lock. Events gather in mEvents until poll() hands them over, and failures and closings both
 * pass through finish().
 */
#include "platform/websocket.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <charconv>
#include <chrono>
#include <deque>
#include <future>
#include <optional>
#include <thread>
#include <utility>

namespace qz::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using ErrorCode = boost::system::error_code;
using Endpoints = std::vector<asio::ip::tcp::endpoint>;
using Kind = WebSocketEvent::Kind;

constexpr std::chrono::seconds kConnectTimeout{8};
constexpr std::size_t kMaxMessageSize = 4 * 1024 * 1024;
/// Keeps a peer that never stops sending from holding up a frame.
constexpr int kMaxStepsPerPoll = 2048;

struct Address {
    std::string authority;
    std::string host;
    std::uint16_t port = 0;
    std::string path;
};

std::optional<Address> parseUrl(std::string_view url) {
    constexpr std::string_view kScheme = "ws://";
    if (!url.starts_with(kScheme))
        return std::nullopt;
    url.remove_prefix(kScheme.size());
    const std::string_view authority = url.substr(0, url.find('/'));
    const std::string_view path = url.substr(authority.size());
    // The last colon counts, because an IPv6 host in brackets has colons of its own. The port is
    // required.
    const std::size_t colon = authority.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;

    std::uint16_t port = 0;
    const char* last = authority.data() + authority.size();
    // 65536 overflows the 16 bits and gives an error, and "80x" stops before `last`. Both are
    // refused, like port 0.
    const auto [end, error] = std::from_chars(authority.data() + colon + 1, last, port);
    if (error != std::errc() || end != last || port == 0)
        return std::nullopt;

    std::string_view host = authority.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    return Address{std::string(authority), std::string(host), port,
                   std::string(path.empty() ? "/" : path)};
}

Endpoints resolve(const Address& address) {
    asio::io_context context;
    asio::ip::tcp::resolver resolver(context);
    ErrorCode error;
    Endpoints endpoints;
    // A failed lookup yields an empty list, which connect() reports as host_not_found. Passing
    // `error` keeps resolve() from throwing.
    for (const auto& entry : resolver.resolve(address.host, std::to_string(address.port), error))
        endpoints.push_back(entry.endpoint());
    return endpoints;
}

/// A name lookup cannot be cancelled, and Asio's own resolver waits for it when destroyed. This
/// one runs on a thread that shares nothing with the game, so an attempt can be dropped at once.
std::future<Endpoints> startLookup(const Address& address) {
    ErrorCode notNumeric;
    const asio::ip::address numeric = asio::ip::make_address(address.host, notNumeric);
    if (!notNumeric) {
        std::promise<Endpoints> known;
        known.set_value({{numeric, address.port}});
        return known.get_future();
    }
    std::packaged_task<Endpoints(const Address&)> lookup(resolve);
    std::future<Endpoints> endpoints = lookup.get_future();
    // The thread gets its own copy of the address. A future from a packaged_task, unlike one from
    // std::async, does not wait when destroyed.
    std::thread(std::move(lookup), address).detach();
    return endpoints;
}

class TcpWebSocket final : public WebSocket {
public:
    explicit TcpWebSocket(const Address& address)
        : mAuthority(address.authority), mPath(address.path), mLookup(startLookup(address)) {}

    void send(std::string message) override {
        if (mPhase != Phase::Open)
            return;
        // Only one write may be in flight, and it is the front message. A size of 1 means that
        // none was; otherwise onWritten() gets to this one in turn. A deque leaves its elements in
        // place on push_back, so the bytes being written stay valid.
        mOutbox.push_back(std::move(message));
        if (mOutbox.size() == 1)
            writeNext();
    }

    void close() override {
        if (mPhase == Phase::Connecting)
            finish();
        if (mPhase != Phase::Open)
            return;
        // With messages still queued, onWritten() goes on until the queue is empty, and
        // writeNext() then starts the closing handshake.
        mPhase = Phase::Closing;
        if (mOutbox.empty())
            writeNext();
        // The owner usually drops the connection next, so this is the last chance to write.
        runReadyHandlers();
    }

    std::vector<WebSocketEvent> poll() override {
        // get() leaves the future invalid, so the connection is started only once.
        if (mPhase == Phase::Connecting && lookupIsReady())
            connect(mLookup.get());
        runReadyHandlers();
        return std::exchange(mEvents, {});
    }

private:
    enum class Phase { Connecting, Open, Closing, Closed };

    bool lookupIsReady() const {
        return mLookup.valid() &&
               mLookup.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void runReadyHandlers() {
        // A context that has run out of work counts as stopped and runs nothing more until
        // restarted.
        mContext.restart();
        int steps = 0;
        while (steps < kMaxStepsPerPoll && mContext.poll_one() > 0)
            ++steps;
    }

    /// A completion handler that runs `step` on success and ends the connection on failure.
    auto then(void (TcpWebSocket::*step)()) {
        // Endpoints and byte counts passed by some operations are not needed. A success already
        // queued when finish() ran is dropped by the check for Closed.
        return [this, step](const ErrorCode& error, const auto&...) {
            if (error)
                fail(error);
            else if (mPhase != Phase::Closed)
                (this->*step)();
        };
    }

    void connect(const Endpoints& endpoints) {
        if (endpoints.empty()) {
            fail(asio::error::host_not_found);
            return;
        }
        mStream.next_layer().expires_after(kConnectTimeout);
        mStream.next_layer().async_connect(endpoints, then(&TcpWebSocket::onConnected));
    }

    void onConnected() {
        ErrorCode ignored;
        mStream.next_layer().socket().set_option(asio::ip::tcp::no_delay(true), ignored);
        // From here the WebSocket stream's own timeouts apply: 8 seconds for the handshake, none
        // for an idle connection, and no keep-alive pings.
        mStream.next_layer().expires_never();
        mStream.set_option(beast::websocket::stream_base::timeout{
            kConnectTimeout, beast::websocket::stream_base::none(), false});
        mStream.binary(true);
        mStream.read_message_max(kMaxMessageSize);
        mStream.async_handshake(mAuthority, mPath, then(&TcpWebSocket::onOpened));
    }

    void onOpened() {
        mPhase = Phase::Open;
        mEvents.push_back({Kind::Open, {}});
        readNext();
    }

    void readNext() { mStream.async_read(mInbox, then(&TcpWebSocket::onRead)); }

    void onRead() {
        mEvents.push_back({Kind::Message, beast::buffers_to_string(mInbox.data())});
        mInbox.clear();
        readNext();
    }

    void writeNext() {
        if (!mOutbox.empty())
            mStream.async_write(asio::buffer(mOutbox.front()), then(&TcpWebSocket::onWritten));
        else if (mPhase == Phase::Closing)
            mStream.async_close(beast::websocket::close_code::normal, then(&TcpWebSocket::finish));
    }

    void onWritten() {
        mOutbox.pop_front();
        writeNext();
    }

    void fail(const ErrorCode& error) {
        // Relies on Closing and Closed being the last phases. A goodbye from the peer, or any
        // error after our own, ends without an Error event.
        const bool expected = error == beast::websocket::error::closed || mPhase >= Phase::Closing;
        if (!expected)
            mEvents.push_back({Kind::Error, error.message()});
        finish();
    }

    void finish() {
        if (mPhase == Phase::Closed)
            return;
        mPhase = Phase::Closed;
        // Cancels the operations still pending. Their handlers find the phase Closed, so they add
        // neither an Error nor a second Close.
        mStream.next_layer().close();
        mEvents.push_back({Kind::Close, {}});
    }

    std::string mAuthority;
    std::string mPath;
    std::future<Endpoints> mLookup;
    Phase mPhase = Phase::Connecting;
    beast::flat_buffer mInbox;
    std::deque<std::string> mOutbox;
    std::vector<WebSocketEvent> mEvents;
    // Declared after the buffers, so it is destroyed before them and discards pending handlers
    // without running them.
    asio::io_context mContext{1};
    beast::websocket::stream<beast::tcp_stream, false> mStream{mContext};
};

} // namespace

std::unique_ptr<WebSocket> connectWebSocket(const std::string& url) {
    const std::optional<Address> address = parseUrl(url);
    if (!address)
        return nullptr;
    try {
        return std::make_unique<TcpWebSocket>(*address);
    } catch (const std::runtime_error&) {
        return nullptr; // Out of threads or file descriptors.
    }
}

} // namespace qz::platform
