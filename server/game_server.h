#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/value.h"
#include "server/refusal.h"

namespace qz::server {

class Role;

struct ServerOptions {
    /// The folder of the database. Empty keeps everything in memory.
    std::string dataDirectory;
    /// New roles start at level 60 with VIP, currencies, full bags, a fitted lineup and the
    /// campaign played into the last world.
    bool veteran = false;
    /// Hashes passwords at the lowest cost, for tests.
    bool quickHashing = false;
};

/// The local stand-in for the game server. It deals in frames and knows no sockets, so it serves
/// real connections (see Listener) and a test's in-memory ones alike. The data tables must be
/// loaded.
class GameServer {
public:
    using ConnectionId = int;
    using FrameSink = std::function<void(const std::string& frame)>;

    /// Throws when the database can't be opened.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    /// The sink gets the connection's outgoing frames. It must not call back into the server.
    ConnectionId connect(FrameSink sink);
    void receive(ConnectionId connection, std::string_view frame);
    /// Answers a request as the server answers it when it refuses it with that code, in the
    /// request's reply or an `OpResult`, and then acknowledges it. Nothing of it is done.
    void refuseRequest(ConnectionId connection, const std::string& name, const Value& payload,
                       const Refusal& refusal);
    void disconnect(ConnectionId connection);

    /// Lets time pass for the players who are online. Call it often; it works every few seconds.
    void update();

    /// Changes the role that is signed in on the connection as a request would: the change is saved
    /// and pushed. False when no role is signed in there.
    bool editRole(ConnectionId connection, const std::function<void(Role&)>& edit);
    /// Sends any message, whoever is signed in.
    void push(ConnectionId connection, std::string_view name, const Value& payload);

private:
    class Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace qz::server
