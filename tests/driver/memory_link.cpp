/*
 * Joins the client to a GameServer in the same process through a Connection, which holds a queue
 * for each direction. What the client sends waits there until pump() rebuilds the requests from
 * their frames, gives each its interception, delivers those that are due and lets the server
 * update. What the server sends takes no such step: the callback made in connect() queues it for
 * the client's next poll() at once. Except for the edits of editRole(), calls into the server go
 * through onServer(), which keeps the heap count.
 */
#include "driver/memory_link.h"

#include "consts/eopr.h"
#include "driver/script.h"
#include "network/framing.h"
#include "platform/clock.h"

#include <algorithm>

#include "platform/memory.h"

namespace qz::driver {

using Kind = platform::WebSocketEvent::Kind;

// Shared by the Socket, the link and the server's callback, so it outlives whichever of them goes
// first. Once `open` is false, sends from either side are dropped.
struct MemoryLink::Connection {
    server::GameServer::ConnectionId id = 0;
    bool open = true;
    std::vector<platform::WebSocketEvent> toClient;
    std::vector<std::string> fromClient;
    // The raw frames of a request that is not complete yet, kept so that the server can be given
    // exactly what the client sent.
    std::vector<std::string> partialRequest;
    /// While the server serves a request whose answer is taken apart, its frames come here.
    std::optional<std::vector<std::string>> captured;
    std::deque<Request> requests;
    algo::Reassembly requestPieces;
    algo::Reassembly replyPieces;

    void close() {
        // The exchange lets only the first call queue a Close event, though the client, the
        // Socket's destructor and drop() may each close the same connection.
        if (std::exchange(open, false))
            toClient.push_back({Kind::Close});
    }
};

class MemoryLink::Socket : public platform::WebSocket {
public:
    explicit Socket(std::shared_ptr<Connection> connection) : mConnection(std::move(connection)) {}
    ~Socket() override { mConnection->close(); }

    void send(std::string message) override {
        if (mConnection->open)
            mConnection->fromClient.push_back(std::move(message));
    }
    void close() override { mConnection->close(); }
    std::vector<platform::WebSocketEvent> poll() override {
        return std::exchange(mConnection->toClient, {});
    }

private:
    std::shared_ptr<Connection> mConnection;
};

namespace {

Message messageOf(const Value& envelope) {
    return {envelope["id"].asString(), envelope["msg"]};
}

} // namespace

double heapBytes() {
    return platform::heapKilobytes() * 1024;
}

namespace {

/// Adds to a total what the heap gained, or with a sign of -1 takes it away, while it lives.
class HeapCount {
public:
    HeapCount(double& total, double sign) : mTotal(total), mSign(sign) {}
    HeapCount(const HeapCount&) = delete;
    HeapCount& operator=(const HeapCount&) = delete;
    ~HeapCount() { mTotal += mSign * (heapBytes() - mBefore); }

private:
    double& mTotal;
    double mSign;
    // Read at construction, so the destructor adds only the difference: 1000 bytes before and 1600
    // after add 600 with a sign of 1. Memory freed meanwhile makes the difference negative.
    double mBefore = heapBytes();
};

} // namespace

template <class Call>
decltype(auto) MemoryLink::onServer(Call&& call) {
    // The callback in connect() reads this flag to learn whether a count is running. The former
    // value is restored, not false, so that a nested call does not end the outer one's count.
    const bool wasCounting = std::exchange(mCountingServer, true);
    const HeapCount count(mServerHeapBytes, 1);
    const struct Restore {
        bool& counting;
        bool was;
        ~Restore() { counting = was; }
    } restore{mCountingServer, wasCounting};
    // The result is built before `count` is destroyed, so memory that it owns is counted as the
    // server's, as with the GameServer made in server().
    return call();
}

void MemoryLink::setVeteran(bool veteran) {
    // The options are read when the server is made, so a later change would go unnoticed. Setting
    // the same value again is allowed.
    if (mServer && veteran != mOptions.veteran)
        throw JourneyError("the server has already started");
    mOptions.veteran = veteran;
}

server::GameServer& MemoryLink::server() {
    if (!mServer)
        mServer = onServer([this] { return std::make_unique<server::GameServer>(mOptions); });
    return *mServer;
}

std::unique_ptr<platform::WebSocket> MemoryLink::connect() {
    // The old connection must be ended first, while mConnection still leads to its id.
    drop();
    const auto connection = std::make_shared<Connection>();
    if (!mReachable) {
        // The client gets a socket that reports an error and then a close. mConnection stays null
        // and the server is not started.
        connection->toClient.push_back({Kind::Error, "connection refused"});
        connection->close();
        return std::make_unique<Socket>(connection);
    }
    // Queued before the server hears of the connection, so that Open precedes any frame that the
    // server sends while connecting.
    connection->toClient.push_back({Kind::Open});
    server::GameServer& gameServer = server();
    connection->id = onServer([&] {
        return gameServer.connect([this, connection](const std::string& frame) {
            // What the client is handed is the client's, although the server's call makes it.
            const HeapCount clients(mServerHeapBytes, mCountingServer ? -1 : 0);
            if (!connection->open)
                return;
            // Captured frames reach neither the client nor `received`. serve() returns their
            // messages, and deliver() pushes them through here again.
            if (connection->captured)
                return connection->captured->push_back(frame);
            connection->toClient.push_back({Kind::Message, frame});
            algo::unpackMessage(connection->replyPieces, frame, [this](const Value& reply) {
                received.push_back(messageOf(reply));
            });
        });
    });
    mConnection = connection;
    return std::make_unique<Socket>(connection);
}

void MemoryLink::pump() {
    // The order matters: requests sent just before the client closed its socket are still
    // delivered if due, because closeIfEnded() runs last.
    if (!mConnection)
        return;
    for (std::string& frame : std::exchange(mConnection->fromClient, {}))
        takeFrame(std::move(frame));
    deliverDueRequests();
    onServer([this] { mServer->update(); });
    closeIfEnded();
}

void MemoryLink::takeFrame(std::string frame) {
    // The frame is stored before unpacking, as the callback takes the whole list once this frame
    // completes the request.
    mConnection->partialRequest.push_back(frame);
    algo::unpackMessage(mConnection->requestPieces, frame, [this](const Value& envelope) {
        const Message& message = sent.emplace_back(messageOf(envelope));
        const std::string name = message.name;
        Request request{message, std::exchange(mConnection->partialRequest, {})};
        // The earliest planned interception that fits is used, and only once. With one for any
        // request planned before one for "Login", a Login takes the first and leaves the second
        // for the next Login.
        const auto fate = std::find_if(
            mInterceptions.begin(), mInterceptions.end(), [&name](const Interception& planned) {
                return planned.request.empty() || planned.request == name;
            });
        if (fate != mInterceptions.end()) {
            request.fate = std::move(*fate);
            mInterceptions.erase(fate);
            if (!request.fate.reachesServer)
                withheld.push_back(name);
        }
        // Without an interception the delay is 0, so the request is due in the same pump() unless
        // one before it holds it up.
        request.due = platform::clock::steadySeconds() + request.fate.delay;
        mConnection->requests.push_back(std::move(request));
    });
}

// Requests keep their order, as on a real link: a delayed one holds up those behind it, unless
// it is to be overtaken.
void MemoryLink::deliverDueRequests() {
    std::deque<Request>& requests = mConnection->requests;
    // If A is delayed by 2 seconds and B follows it, the loop stops at A and B waits as well. If A
    // may be overtaken, the loop steps over it and delivers B.
    for (auto next = requests.begin(); next != requests.end();) {
        if (next->due > platform::clock::steadySeconds()) {
            if (!next->fate.overtaken)
                break;
            ++next;
            continue;
        }
        // Taken out of the queue before delivery, so that a request whose delivery throws is not
        // tried again.
        const Request request = std::move(*next);
        next = requests.erase(next);
        deliver(request);
    }
}

void MemoryLink::deliver(const Request& request) {
    const auto id = mConnection->id;
    // The planned answers go out in their order, and kServed marks the place among them where the
    // server's real answer belongs.
    for (const Message& answer : request.fate.answers) {
        if (answer.name != Interception::kServed) {
            onServer([&] { mServer->push(id, answer.name, answer.payload); });
            continue;
        }
        for (const Message& part : serve(request))
            onServer([&] { mServer->push(id, part.name, part.payload); });
    }
    if (const auto& refusal = request.fate.refusal)
        onServer([&] {
            mServer->refuseRequest(id, request.message.name, request.message.payload, *refusal);
        });
    if (!request.fate.reachesServer)
        return;
    for (const std::string& frame : request.frames)
        onServer([&] { mServer->receive(id, frame); });
}

std::vector<Message> MemoryLink::serve(const Request& request) {
    // From here until the exchange below, the connection's callback diverts the server's frames
    // into this list.
    mConnection->captured.emplace();
    for (const std::string& frame : request.frames)
        onServer([&] { mServer->receive(mConnection->id, frame); });
    std::vector<Message> parts;
    // A reassembly of its own, as replyPieces follows the stream that the client gets.
    algo::Reassembly pieces;
    const std::vector<std::string> frames = *std::exchange(mConnection->captured, std::nullopt);
    for (const std::string& frame : frames)
        algo::unpackMessage(pieces, frame,
                            [&parts](const Value& part) { parts.push_back(messageOf(part)); });
    // The server ends every answer with it.
    if (parts.empty() || parts.back().name != "OpResult" ||
        parts.back().payload["result"] != Value(eopr::MsgProcess))
        throw JourneyError("the server's answer to " + request.message.name +
                           " does not end with its acknowledgement");
    // An answer of A, B and OpResult thus returns A and B, and the client is left without the
    // acknowledgement.
    parts.pop_back();
    return parts;
}

void MemoryLink::closeIfEnded() {
    if (mConnection && !mConnection->open) {
        // The connection is the client's, and is let go of outside the server's count.
        const std::shared_ptr<Connection> ended = std::exchange(mConnection, nullptr);
        onServer([&] { mServer->disconnect(ended->id); });
    }
}

bool MemoryLink::isConnected() const {
    return mConnection && mConnection->open;
}

bool MemoryLink::hasRoleSignedIn() {
    // An edit that changes nothing: only its result matters, which tells whether a role is signed
    // in.
    return isConnected() &&
           onServer([this] { return mServer->editRole(mConnection->id, [](server::Role&) {}); });
}

MemoryLink::Connection& MemoryLink::openConnection() const {
    if (!isConnected())
        throw JourneyError("the client is not connected");
    return *mConnection;
}

void MemoryLink::signInElsewhere(const std::string& userName, const std::string& password) {
    server::GameServer& gameServer = server();
    // This login bypasses the queues, so it appears in neither `sent` nor the interceptions, and
    // its replies are thrown away.
    const auto id = onServer([&] { return gameServer.connect([](const std::string&) {}); });
    const Value login = Value::table({{"userName", userName}, {"password", password}});
    algo::packMessage(algo::makeEnvelope("Login", login), [&](const std::string& frame) {
        onServer([&] { gameServer.receive(id, frame); });
    });
    onServer([&] { gameServer.disconnect(id); });
}

void MemoryLink::push(const Message& message) {
    // Throws without an open connection. With one, mServer is set, since connect() starts the
    // server first.
    const auto id = openConnection().id;
    onServer([&] { mServer->push(id, message.name, message.payload); });
}

void MemoryLink::editRole(const std::function<void(server::Role&)>& edit) {
    const auto id = openConnection().id;
    if (!mServer->editRole(id, edit))
        throw JourneyError("no role is signed in");
}

void MemoryLink::drop() {
    // The server is told at once instead of at the next pump(), and requests still waiting are
    // lost. The client finds the Close event at its next poll(), as its Socket keeps the
    // connection alive.
    if (mConnection)
        mConnection->close();
    closeIfEnded();
}

} // namespace qz::driver
