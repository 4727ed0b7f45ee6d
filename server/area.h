// What the file of one area of the game (server/areas/) is written with:
//
//     void eat(Request& request) {
//         const int type = request.number("type", 0, 2);
//         request.refuseInReply(Value::table({{"type", type}}));
//         expect(mealsLeft(request.role, type) > 0, "AlreadyClaimed");
//         request.role.addStamina(15);
//         request.replyOk("SC_EatRet", Value::table({{"type", type}}));
//     }
//
//     const AreaRegistration area({.name = "meals", .requests = {{"CS_Eat", {eat, "SC_EatRet"}}}});
#pragma once

#include <climits>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/refusal.h"
#include "server/role.h"

namespace qz::server {

/// A request of a player who is signed in. The server acknowledges it once it has been answered.
class Request {
public:
    /// `reply` is the message in which a refusal travels once the handler has called
    /// refuseInReply(); empty where every refusal travels as an `OpResult`.
    Request(Role& sender, Value content, std::string_view reply = {})
        : role(sender), payload(std::move(content)), mReply(reply) {}

    Role& role;
    const Value payload;

    /// A field of the payload. One that is missing, of another type or out of range is refused.
    int number(std::string_view field, int least = 0, int most = INT_MAX) const;
    std::string text(std::string_view field) const;

    /// Pushes the role's changes, then the reply.
    void reply(std::string_view name, const Value& content = {}) const;
    /// The same, with `result` set to `Ok`.
    void replyOk(std::string_view name, const Value& fields = Value::table()) const;

    /// From here on a refusal travels as the request's own reply, the one that its registration
    /// names, with these fields beside `result` and `info`; before, as an `OpResult`. A handler
    /// calls it before it changes or sends anything.
    void refuseInReply(Value fields = Value::table());
    /// The name and payload of the message that reports the refusal.
    std::pair<std::string, Value> report(const Refusal& refusal) const;

    /// Makes refuseInReply() throw this refusal, once it has set the form: so a request that is
    /// refused whatever it asks gets the answer that its handler would give it, and nothing else.
    void refuseAtOnce(Refusal refusal) { mAtOnce = std::move(refusal); }

private:
    std::string mReply;
    bool mInReply = false;
    Value mRefusalFields = Value::table();
    std::optional<Refusal> mAtOnce;
};

/// How the server serves one request.
struct Service {
    template <std::convertible_to<void (*)(Request&)> Handler>
    Service(Handler handler, std::string_view refusalReply = {})
        : serve(handler), reply(refusalReply) {}

    void (*serve)(Request&);
    /// The reply in which its refusals travel once its handler calls Request::refuseInReply();
    /// empty for a request that is always refused with an `OpResult`.
    std::string reply;
};

/// A whole number from outside, such as an element of a list; refused as Request::number does.
int checkedNumber(const Value& value, int least = 0, int most = INT_MAX);

/// One area's requests, and its part in the life of a role. Every hook is optional.
struct Area {
    std::string name;
    std::map<std::string, Service> requests;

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
