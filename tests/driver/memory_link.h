#pragma once

#include "core/value.h"
#include "platform/websocket.h"
#include "server/game_server.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qz::driver {

/// What the allocator has handed out and not yet got back.
double heapBytes();

struct Message {
    std::string name;
    Value payload;
};

/// What happens to one coming request, in place of its prompt delivery to the server.
struct Interception {
    /// In `answers`, what the server sends when it does the request, but its acknowledgement.
    static constexpr std::string_view kServed = "served";

    std::string request; ///< its name; empty for whichever comes next
    double delay = 0;
    bool reachesServer = true;
    /// The requests sent after it do not wait for it.
    bool overtaken = false;
    std::vector<Message> answers;
    /// The server answers it as it answers the request when it refuses it so, and does nothing of
    /// it; after the answers.
    std::optional<server::Refusal> refusal;
};

/// The wire between the client and a local server in the same process. It carries real frames, and
/// records and disturbs the traffic as a test asks.
class MemoryLink {
public:
    /// Takes effect when the server starts, at the first connection.
    void setVeteran(bool veteran);
    /// The client's WebSocket factory. A new connection ends the one before.
    std::unique_ptr<platform::WebSocket> connect();
    /// Lets the server take what the client has sent.
    void pump();

    void intercept(Interception interception) { mInterceptions.push_back(std::move(interception)); }
    void cancelInterceptions() { mInterceptions.clear(); }
    /// Logs in to the account on another connection, which then closes.
    void signInElsewhere(const std::string& userName, const std::string& password);
    void push(const Message& message);
    void editRole(const std::function<void(server::Role&)>& edit);
    void drop();
    /// While unreachable, attempts to connect fail.
    void setReachable(bool reachable) { mReachable = reachable; }
    bool isConnected() const;
    bool hasRoleSignedIn();
    /// What the server's work has left on the shared heap so far: its roles and their copies, its
    /// database, its bots. What it hands the client is the client's; the edits of editRole() are
    /// left out, as the caller may keep what an edit makes.
    double serverHeapBytes() const { return mServerHeapBytes; }

    /// The traffic so far, as the client sees it. Readers may remove what they have dealt with.
    std::deque<Message> sent;
    std::deque<Message> received;
    /// The names of the requests that an interception kept from the server.
    std::deque<std::string> withheld;

private:
    struct Connection;
    class Socket;
    struct Request {
        Message message;
        std::vector<std::string> frames;
        Interception fate;
        double due = 0;
    };

    server::GameServer& server();
    Connection& openConnection() const;
    void takeFrame(std::string frame);
    void deliverDueRequests();
    void deliver(const Request& request);
    /// What the server sends when it does the request, but the acknowledgement that ends it.
    std::vector<Message> serve(const Request& request);
    void closeIfEnded();
    /// Runs a call into the server, and counts what it leaves on the heap.
    template <class Call>
    decltype(auto) onServer(Call&& call);

    server::ServerOptions mOptions{.quickHashing = true};
    std::unique_ptr<server::GameServer> mServer;
    std::shared_ptr<Connection> mConnection;
    std::vector<Interception> mInterceptions;
    bool mReachable = true;
    double mServerHeapBytes = 0;
    bool mCountingServer = false;
};

} // namespace qz::driver
