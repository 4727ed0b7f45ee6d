/*
 * Takes the clients' frames, answers the login requests itself and hands the others to the
 * handlers of the areas. An envelope goes from receive through serve to route, which picks the
 * handler by the request's name and by whether the connection's role is online. A connection is
 * tied to its role by the role's id, and the world's pushes find their way back by the same id.
 * Changes to roles run within World::transact, and refusals travel as exceptions until they are
 * turned into a reply.
 */
#include "server/game_server.h"

#include "base/log.h"
#include "core/trap.h"
#include "network/framing.h"
#include "platform/clock.h"
#include "server/accounts.h"
#include "server/area.h"
#include "server/world.h"

namespace qz::server {
namespace {

constexpr std::int64_t kUpdateSeconds = 5;

struct Connection {
    GameServer::FrameSink sink;
    algo::Reassembly reassembly;
    /// The id that the account's role has or will have; 0 before a login.
    int roleId = 0;
};

void send(const Connection& connection, std::string_view name, const Value& payload) {
    algo::packMessage(algo::makeEnvelope(name, payload), connection.sink);
}

void sendResult(const Connection& connection, std::string_view name, const Refusal& result) {
    send(connection, name,
         Value::table({{"result", result.code}, {"info", Value::list(result.info)}}));
}

// The first area that lists the name wins.
const Service* findService(const std::string& name) {
    for (const Area* area : areas())
        if (const auto found = area->requests.find(name); found != area->requests.end())
            return &found->second;
    return nullptr;
}

/// A login's refusal comes in the reply that the client waits for.
std::string_view refusalReply(const std::string& request) {
    if (request == "Login")
        return "LoginRet";
    return request == "LoginMsg" ? "LoginMsgRet" : "OpResult";
}

} // namespace

class GameServer::Impl {
public:
    // Frames for a role that has no connection are dropped.
    explicit Impl(const ServerOptions& options)
        : mVeteran(options.veteran), mDatabase(options.dataDirectory),
          mAccounts(mDatabase, options.quickHashing),
          mWorld(mDatabase, [this](int roleId, const std::string& frame) {
              if (const Connection* connection = connectionOf(roleId))
                  connection->sink(frame);
          }) {}

    // A map, since references to a connection must stay valid while others come and go.
    std::map<ConnectionId, Connection> connections;
    ConnectionId lastConnection = 0;

    /// Every answer to a request, a refusal too, comes before its acknowledgement, and before
    /// anything of the next request: that is how the client tells whose a failure is.
    /// With `atOnce`, the request is answered as it is when it is refused with that code, and
    /// nothing of it is done.
    void serve(Connection& connection, const std::string& name, const Value& payload,
               const std::optional<Refusal>& atOnce = {}) {
        // A refusal is an ordinary answer, so it is caught within the trap and the request counts
        // as served. Only other failures end in the general error below.
        const bool served = trap([&] {
            try {
                route(connection, name, payload, atOnce);
            } catch (const Refusal& refusal) {
                sendResult(connection, refusalReply(name), refusal);
            }
        });
        if (!served)
            sendResult(connection, "OpResult", {eopr::Error});
        sendResult(connection, "OpResult", {eopr::MsgProcess});
    }

    /// Changes the connection's role, with its time brought up to now.
    bool edit(const Connection& connection, const std::function<void(Role&)>& change) {
        // Without an online role the change is not run at all.
        if (!mWorld.isOnline(connection.roleId))
            return false;
        mWorld.transact([&] {
            Role& role = mWorld.role(connection.roleId);
            mWorld.catchUp(role);
            change(role);
        });
        return true;
    }

    // The id is cleared before the world is told, so anything pushed while the role leaves no
    // longer reaches this connection.
    void signOut(Connection& connection) { mWorld.leave(std::exchange(connection.roleId, 0)); }

    void update() {
        const std::int64_t now = platform::clock::now();
        // The absolute difference lets a clock that was set back count as well: from 100 to 40 is
        // 60 seconds, so the update runs instead of waiting for the clock to pass 100 again.
        if (std::abs(now - mLastUpdate) < kUpdateSeconds)
            return;
        // Set before the work, so that a failing role is tried again only after the next interval.
        // Each connection has a trap of its own, which keeps one failure from stopping the rest.
        mLastUpdate = now;
        // Clang 14, which builds the fuzz targets, cannot capture a structured binding.
        for (const auto& entry : connections)
            trap([&] { catchUp(entry.second); });
    }

private:
    // Not to be asked for 0, which would match a connection that has not signed in.
    Connection* connectionOf(int roleId) {
        for (auto& [id, connection] : connections)
            if (connection.roleId == roleId)
                return &connection;
        return nullptr;
    }

    void catchUp(const Connection& connection) {
        // An empty change is enough, because edit brings the role's time up to now before it calls
        // it.
        edit(connection, [](Role&) {});
    }

    void route(Connection& connection, const std::string& name, const Value& payload,
               const std::optional<Refusal>& atOnce) {
        const Service* service = findService(name);
        // Comes first because it is served with or without an online role, and because it reports
        // an immediate refusal in its own reply.
        if (name == "CS_ReConnect")
            return reconnect(connection, payload, atOnce);
        if (service && mWorld.isOnline(connection.roleId))
            return serveArea(connection, *service, payload, atOnce);
        // From here on no handler runs for a request that is to be refused at once; serve sends
        // the refusal.
        if (atOnce)
            throw *atOnce;
        // CreatePlayer needs the role id that a login sets. Without one it falls through to the
        // check for an online role, which sends the client away.
        if (name == "Login")
            login(connection, payload);
        else if (name == "LoginMsg")
            describeAccount(connection, payload);
        else if (name == "CreatePlayer" && connection.roleId != 0)
            createPlayer(connection, payload);
        else if (!mWorld.isOnline(connection.roleId))
            refuse(eopr::ErrAndLeave);
        else if (name == "LeaveGame")
            leaveGame(connection);
        else {
            log::warn("no area serves the request %s", name);
            refuse("BadRequest");
        }
    }

    void serveArea(const Connection& connection, const Service& service, const Value& payload,
                   const std::optional<Refusal>& atOnce) {
        // On its own, so that its pushes come apart from the request's and survive a refusal.
        if (!atOnce)
            catchUp(connection);
        // Lives outside the transaction, since the refusal is reported through it after the
        // exception has left the transaction.
        std::optional<Request> request;
        try {
            mWorld.transact([&] {
                Request& served =
                    request.emplace(mWorld.role(connection.roleId), payload, service.reply);
                if (!atOnce)
                    return service.serve(served);
                // Only a handler that can refuse in its reply is run, as far as it sets the form.
                served.refuseAtOnce(*atOnce);
                if (!service.reply.empty())
                    service.serve(served);
                // Thrown even if the handler returned normally, so that the transaction never
                // completes.
                throw *atOnce;
            });
        } catch (const Refusal& refusal) {
            // The code asked for takes precedence over one that the handler came to by itself.
            const auto [reply, content] = request.value().report(atOnce.value_or(refusal));
            send(connection, reply, content);
        }
    }

    /// Makes this the account's only connection.
    void bind(Connection& connection, int accountId) {
        // Signing out first keeps the search below from finding this very connection when it logs
        // in to the same account again. It would otherwise be told to reload.
        signOut(connection);
        const int roleId = World::roleIdOfAccount(accountId);
        if (Connection* other = connectionOf(roleId)) {
            // Signed out before the message, which goes straight to the connection and needs no
            // role.
            signOut(*other);
            send(*other, "SC_ReLoadPlayer", {});
        }
        connection.roleId = roleId;
    }

    bool hasRole(const Connection& connection) const {
        // The binary search relies on playerIds being in ascending order. The role need not be
        // online.
        return std::ranges::binary_search(mWorld.playerIds(), connection.roleId);
    }

    void login(Connection& connection, const Value& payload) {
        const std::string userName = payload["userName"].asString();
        const std::string password = payload["password"].asString();
        // A refusal here comes before bind, so a failed login leaves the connection's present role
        // signed in.
        const int accountId = mAccounts.signInOrRegister(userName, password);
        bind(connection, accountId);
        // Sent before the world is entered, so that it precedes whatever entering pushes. A client
        // without a role gets a second LoginRet that says so, unless the server makes veterans, in
        // which case a role is created right away.
        send(connection, "LoginRet",
             Value::table({{"result", eopr::LoginSaveAccPw},
                           {"accountId", accountId},
                           {"userName", userName},
                           {"password", password}}));
        if (hasRole(connection))
            mWorld.transact([&] { mWorld.enter(mWorld.role(connection.roleId)); });
        else if (mVeteran)
            enterWithNewRole(connection, "老将" + std::to_string(accountId));
        else
            sendResult(connection, "LoginRet", {eopr::LoginPlayerNoPlayer});
    }

    /// The older login, which only developers send: it checks the account and describes its role,
    /// and signs nothing in.
    void describeAccount(const Connection& connection, const Value& payload) {
        const int accountId =
            mAccounts.signIn(payload["userName"].asString(), payload["passWord"].asString());
        // Null for an account that has not created its role yet.
        const Role* role = mWorld.findRole(World::roleIdOfAccount(accountId));
        expect(role != nullptr, "LoginPlayerNoPlayer");
        const PlayerView player = role->player();
        send(connection, "LoginMsgRet",
             Value::table({{"result", eopr::Ok},
                           {"info", Value::table({{"id", player.id()},
                                                  {"lv", player.lv()},
                                                  {"name", player.name()},
                                                  {"sex", player.sex()},
                                                  {"vip", player.vip()}})}}));
    }

    void reconnect(Connection& connection, const Value& payload,
                   const std::optional<Refusal>& atOnce) {
        try {
            // Thrown inside the block so that it gets the same two answers as a failed sign-in.
            if (atOnce)
                throw *atOnce;
            bind(connection,
                 mAccounts.signIn(payload["userName"].asString(), payload["password"].asString()));
        } catch (const Refusal& refusal) {
            // The client shows nothing for a failed reconnect, so it is sent back to the login.
            sendResult(connection, "SC_ReConnectRet", refusal);
            // Leaves for serve, which sends this one as an OpResult after the reply above.
            refuse(eopr::ErrAndLeave);
        }
        // An existing role is resumed rather than entered anew. Without one the client just gets
        // Ok; the connection is bound by now, so it can go on to CreatePlayer.
        if (hasRole(connection))
            mWorld.transact([&] { mWorld.resume(mWorld.role(connection.roleId)); });
        else
            sendResult(connection, "SC_ReConnectRet", {eopr::Ok});
    }

    void createPlayer(const Connection& connection, const Value& payload) {
        // A connection keeps its role id after the role has been created, so a repeated request
        // has to be refused here.
        expect(!hasRole(connection), "LoginPlayerExists");
        enterWithNewRole(connection, payload["playerName"].asString());
    }

    void enterWithNewRole(const Connection& connection, const std::string& name) {
        // The check of the name and the creation share one transaction, so a taken name is refused
        // before anything is created.
        mWorld.transact([&] {
            mWorld.expectFreeName(name);
            mWorld.enter(mWorld.createRole(connection.roleId, name, mVeteran));
        });
    }

    void leaveGame(Connection& connection) {
        // Has to come before signing out, after which the connection has no role to bring up to
        // date.
        catchUp(connection);
        signOut(connection);
        sendResult(connection, "LeaveGameRet", {eopr::Ok});
    }

    bool mVeteran;
    // Declared before the accounts and the world, which are constructed with it and are destroyed
    // before it.
    Database mDatabase;
    Accounts mAccounts;
    World mWorld;
    // Starts at 0, so the first call of update does its work at once.
    std::int64_t mLastUpdate = 0;
};

GameServer::GameServer(const ServerOptions& options) : mImpl(std::make_unique<Impl>(options)) {}

// Defined here because the unique_ptr can delete an Impl only where that type is complete.
GameServer::~GameServer() = default;

GameServer::ConnectionId GameServer::connect(FrameSink sink) {
    // Ids start at 1 and are not used again after a disconnect.
    mImpl->connections[++mImpl->lastConnection].sink = std::move(sink);
    return mImpl->lastConnection;
}

void GameServer::receive(ConnectionId id, std::string_view frame) {
    // An unknown id throws, here as in refuseRequest and push.
    Connection& connection = mImpl->connections.at(id);
    algo::unpackMessage(connection.reassembly, frame, [&](const Value& envelope) {
        mImpl->serve(connection, envelope["id"].asString(), envelope["msg"]);
    });
}

// Serves the request with the refusal already decided, so the client gets the same form of reply
// and the same acknowledgement as for a real one.
void GameServer::refuseRequest(ConnectionId id, const std::string& name, const Value& payload,
                               const Refusal& refusal) {
    mImpl->serve(mImpl->connections.at(id), name, payload, refusal);
}

void GameServer::disconnect(ConnectionId id) {
    // An unknown id is ignored, so disconnecting twice does no harm. The role leaves the world
    // before its connection is erased.
    if (const auto found = mImpl->connections.find(id); found != mImpl->connections.end()) {
        mImpl->signOut(found->second);
        mImpl->connections.erase(found);
    }
}

void GameServer::update() {
    mImpl->update();
}

// False, with nothing run, if the connection is unknown or its role is not online.
bool GameServer::editRole(ConnectionId id, const std::function<void(Role&)>& edit) {
    const auto found = mImpl->connections.find(id);
    return found != mImpl->connections.end() && mImpl->edit(found->second, edit);
}

void GameServer::push(ConnectionId id, std::string_view name, const Value& payload) {
    send(mImpl->connections.at(id), name, payload);
}

} // namespace qz::server
