#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "server/database.h"
#include "server/role.h"

namespace qz::server {

/// All roles, and what they share. Everything that changes them runs inside transact().
class World {
public:
    /// Takes a role's id and the serialised frames of one message.
    using Delivery = std::function<void(int roleId, const std::string& frame)>;

    World(Database& database, Delivery deliver);

    // For the areas

    /// A player or bot. Its changes are saved and pushed with those of the request. Null when there
    /// is no such role.
    Role* findRole(int id);
    Role* findRole(std::string_view name);
    /// Refuses the request when there is no such role.
    Role& role(int id);

    /// Bots have the ids of the table `MatchRobot`.
    static bool isBot(int id);
    std::vector<int> botIds() const;
    std::vector<int> playerIds() const;
    bool isOnline(int id) const { return mOnline.contains(id); }

    /// A table that belongs to no role, such as the arena's ladder. Saved with the request.
    Value shared(const std::string& name);

    /// Refuses a role name that breaks the name rules or is taken.
    void expectFreeName(const std::string& name);
    /// To every player who is online.
    void broadcast(std::string_view name, const Value& payload);
    void sendToRole(int id, std::string_view name, const Value& payload);

    // For the server

    /// Runs `change`, pushes and saves what it changed, and only then lets its messages out. If
    /// anything throws, nothing has changed and nothing is sent.
    void transact(const std::function<void()>& change);

    static int roleIdOfAccount(int accountId);
    Role& createRole(int id, const std::string& name, bool veteran);
    /// Lets the role's time run up to now, with the daily reset.
    void catchUp(Role& role);

    /// Brings a client online that holds no records yet.
    void enter(Role& role);
    /// Brings one online that kept its records over a broken link.
    void resume(Role& role);
    void leave(int id) { mOnline.erase(id); }

private:
    Role& addRole(int id, Value document);
    void goOnline(Role& role);
    void commit();
    void rollBack(const std::set<int>& wasOnline);

    Database& mDatabase;
    Delivery mDeliver;
    /// Every document as it was last saved, or as a bot starts out.
    Database::Documents mSaved;
    std::map<int, std::unique_ptr<Role>> mRoles;
    std::set<int> mOnline;

    // The transaction in progress
    std::set<int> mTouched;
    std::map<std::string, Value> mShared;
    std::vector<std::pair<int, std::string>> mOutbox;
};

} // namespace qz::server
