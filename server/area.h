// What the file of one area of the game (server/areas/) is written with:
//
//     void eat(Request& request) {
//         const int type = request.number("type", 0, 2);
//         request.refuseWith("SC_EatRet", Value::table({{"type", type}}));
//         expect(mealsLeft(request.role, type) > 0, "AlreadyClaimed");
//         request.role.addStamina(15);
//         request.replyOk("SC_EatRet", Value::table({{"type", type}}));
//     }
//
//     const AreaRegistration area({.name = "meals", .requests = {{"CS_Eat", eat}}});
#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/refusal.h"
#include "server/role.h"

namespace qz::server {

/// A request of a player who is signed in. The server acknowledges it once it has been answered.
class Request {
public:
    Request(Role& sender, Value content) : role(sender), payload(std::move(content)) {}

    Role& role;
    const Value payload;

    /// A field of the payload. One that is missing, of another type or out of range is refused.
    int number(std::string_view field, int least = 0, int most = INT_MAX) const;
    std::string text(std::string_view field) const;

    /// Pushes the role's changes, then the reply.
    void reply(std::string_view name, const Value& content = {}) const;
    /// The same, with `result` set to `Ok`.
    void replyOk(std::string_view name, const Value& fields = Value::table()) const;

    /// Makes a refusal travel as this message, with these fields beside `result` and `info`,
    /// instead of as an `OpResult`.
    void refuseWith(std::string name, Value fields = Value::table());
    /// The name and payload of the message that reports the refusal.
    std::pair<std::string, Value> report(const Refusal& refusal) const;

private:
    std::string mRefusalName = "OpResult";
    Value mRefusalFields = Value::table();
};

/// A whole number from outside, such as an element of a list; refused as Request::number does.
int checkedNumber(const Value& value, int least = 0, int most = INT_MAX);

/// One area's requests, and its part in the life of a role. Every hook is optional.
struct Area {
    std::string name;
    std::map<std::string, void (*)(Request&)> requests;

    /// Gives a new role, bots included, the area's fields. onNewDay follows for a player.
    void (*onCreate)(Role&) = nullptr;
    /// Then furnishes a veteran, which has its level, lineup and bags by now.
    void (*onVeteran)(Role&) = nullptr;
    /// The daily reset, on the first occasion that the player is there on a new day.
    void (*onNewDay)(Role&) = nullptr;
    /// Seconds have passed: before each request, every few seconds while the player is online, and
    /// at login for the time away (role.online() is false then).
    void (*onTime)(Role&, std::int64_t seconds) = nullptr;
    /// After the player record and the bags were sent, or after a reconnect: send the area's own.
    void (*onLogin)(Role&) = nullptr;
    /// Before each push, for what follows from other values (titles, say). Keep it cheap.
    void (*onChange)(Role&) = nullptr;
};

class AreaRegistration {
public:
    explicit AreaRegistration(Area area);

private:
    Area mArea;
};

/// In the order of their names.
const std::vector<const Area*>& areas();

/// Calls one hook of every area that has it.
void runHooks(void (*Area::*hook)(Role&), Role& role);

} // namespace qz::server
