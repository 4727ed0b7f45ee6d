/*
 * Keeps the list of the game's areas and gives request handlers their common tools: checked
 * payload fields, replies that follow the role's changes, and the form in which a refusal travels.
 * Each AreaRegistration enters its area into the list on construction, and runHooks walks that
 * list in name order.
 */
#include "server/area.h"

#include <algorithm>

#include "core/trap.h"

namespace qz::server {
namespace {

std::vector<const Area*>& registered() {
    // A local static is built on first use, so registrations in other files can run during static
    // initialisation, whatever their order.
    static std::vector<const Area*> all;
    return all;
}

} // namespace

int checkedNumber(const Value& value, int least, int most) {
    const int number = value.asInt();
    // The round trip through Value refuses content that asInt doesn't reproduce exactly; only then
    // does the range count.
    expect(value == Value(number) && least <= number && number <= most);
    return number;
}

int Request::number(std::string_view field, int least, int most) const {
    return checkedNumber(payload[field], least, most);
}

std::string Request::text(std::string_view field) const {
    expect(payload[field].isString());
    return payload[field].asString();
}

void Request::reply(std::string_view name, const Value& content) const {
    role.sync();
    role.send(name, content);
}

void Request::replyOk(std::string_view name, const Value& fields) const {
    // The clone keeps `result` out of the caller's table.
    const Value content = fields.clone();
    content.set("result", eopr::Ok);
    reply(name, content);
}

void Request::refuseInReply(Value fields) {
    if (mReply.empty())
        fail("a request that is refused with an OpResult has no reply to be refused in");
    // The form is set before the throw, since report() reads both members.
    mInReply = true;
    mRefusalFields = std::move(fields);
    if (mAtOnce)
        throw *mAtOnce;
}

std::pair<std::string, Value> Request::report(const Refusal& refusal) const {
    const Value content = mInReply ? mRefusalFields.clone() : Value::table();
    content.set("result", refusal.code);
    content.set("info", Value::list(refusal.info));
    return {mInReply ? mReply : "OpResult", content};
}

AreaRegistration::AreaRegistration(Area area) : mArea(std::move(area)) {
    auto& all = registered();
    // The list holds a pointer into this object, which must therefore stay in place for as long as
    // areas() is used.
    all.insert(std::ranges::upper_bound(all, mArea.name, {}, &Area::name), &mArea);
}

const std::vector<const Area*>& areas() {
    return registered();
}

void runHooks(void (*Area::*hook)(Role&), Role& role) {
    for (const Area* area : areas())
        if (area->*hook)
            (area->*hook)(role);
}

} // namespace qz::server
