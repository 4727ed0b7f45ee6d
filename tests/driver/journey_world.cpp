// The commands by which a journey arranges the world around the player: device, date and server.

#include "base/data_mgr.h"
#include "base/storage.h"
#include "core/format.h"
#include "driver/journey.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "platform/random.h"
#include "server/role.h"
#include "settings/item_tables.h"
#include "settings/story_tables.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace qz::driver {
namespace {

Message readMessage(Words& words) {
    std::string name = words.word();
    return {std::move(name), toPayload(words.fields())};
}

/// A request's name, or "next" for any.
std::string readRequest(Words& words) {
    return words.accept("next") ? "" : words.word();
}

Message opResult(const std::string& codeName, const Fields& more = {}) {
    const Value payload = toPayload(more);
    // The code may be written with or without its "@": MsgProcess and @MsgProcess come out the
    // same.
    payload.set("result", parseValue(codeName.starts_with('@') ? codeName : "@" + codeName));
    return {"OpResult", payload};
}

ItemView firstOfKind(const server::Role& role, int typeId) {
    // Only the bag for the item's own class is searched, and the first item of the type is used if
    // there are several.
    const ItemView item = role.bag(settings::Item.at(typeId).itemClass).findType(typeId);
    if (!item)
        throw JourneyError(format("the player has no item %d", typeId));
    return item;
}

std::int64_t readDate(Words& words) {
    std::string written = words.word();
    if (!words.empty())
        written += " " + words.word();
    platform::clock::LocalTime time;
    // Three numbers are enough, so the time may be left out or cut short: "2024-02-29" fills three
    // fields and "2024-02-29 12:30" five. The rest keep the defaults of LocalTime.
    if (std::sscanf(written.c_str(), "%d-%d-%d %d:%d:%d", &time.year, &time.month, &time.day,
                    &time.hour, &time.min, &time.sec) < 3)
        throw JourneyError("a date is written 2024-02-29 or 2024-02-29 12:30");
    return platform::clock::toUnixTime(time);
}

} // namespace

void Journey::usePlatform(Words& words) {
    const std::optional<platform::Profile> profile = platform::parseProfile(words.word());
    if (!profile)
        throw JourneyError("the platforms are desktop, android and ios");
    // The profile is an option, and options count only at a start. The next command that needs the
    // client starts it with the new one. A wrong name has thrown before this, with the client
    // still running.
    mGame.stop();
    mGame.options().profile = *profile;
}

void Journey::seed(Words& words) {
    mGame.options().seed = words.value().asInt64();
    // The option serves later starts, and this call reseeds the generator for a client that is
    // already running.
    platform::random::seed(*mGame.options().seed);
}

void Journey::restart(Words&) {
    mGame.stop();
    // beginAction() asks for the client and so starts the new one.
    beginAction();
}

void Journey::openShowcase(Words&) {
    // Goes before beginAction(), which would otherwise start a fresh client with the game in it.
    mGame.openShowcase();
    beginAction();
}

void Journey::open(Words& words) {
    beginAction();
    layout_mgr::switchState(words.word());
    settle();
}

void Journey::show(Words& words) {
    beginAction();
    layout_mgr::show(words.word());
    settle();
}

void Journey::set(Words& words) {
    const std::string what = words.word();
    // Handled before beginAction(), so that setting the date neither starts a client nor clears
    // the traffic. A script can thus choose the date of the first start.
    if (what == "date") {
        mGame.clock().setNow(readDate(words));
        return;
    }
    beginAction();
    if (what == "player") {
        const Fields fields = words.fields();
        // Player and item are changed in the server's role, and settle() gives the news time to
        // reach the client. Record and stored, further down, change the client's own data
        // directly, with no server involved.
        mGame.link().editRole([&fields](server::Role& role) { assign(role.record(), fields); });
        settle();
    } else if (what == "item") {
        const int typeId = static_cast<int>(words.number());
        const Fields fields = words.fields();
        mGame.link().editRole(
            [&](server::Role& role) { assign(firstOfKind(role, typeId).value(), fields); });
        settle();
    } else if (what == "record") {
        const Value record = data_mgr::get(words.word());
        // The record is not handed back to data_mgr, so this relies on the returned value sharing
        // its table.
        assign(record, words.fields());
    } else if (what == "stored") {
        for (const auto& [key, value] : toPayload(words.fields()).entries())
            storage::set(key.toString(), value);
    } else {
        throw JourneyError("one can set date, player, item, record or stored");
    }
}

void Journey::skip(Words& words) {
    beginAction();
    // One long step, where wait() would run every frame: an hour is 1 step here and 216000 there.
    mGame.step(words.number());
    settle();
}

void Journey::give(Words& words) {
    const int typeId = static_cast<int>(words.number());
    const int count = static_cast<int>(words.numberOr(1));
    beginAction();
    mGame.link().editRole([=](server::Role& role) { role.give(typeId, count); });
    settle();
}

void Journey::take(Words& words) {
    const int typeId = static_cast<int>(words.number());
    beginAction();
    mGame.link().editRole([=](server::Role& role) {
        // The slot is looked up within the edit, on the role as it is then. It throws if the
        // player has no such item.
        role.remove(settings::Item.at(typeId).itemClass, firstOfKind(role, typeId).slotIndex());
    });
    settle();
}

void Journey::finish(Words& words) {
    words.require("guides");
    beginAction();
    // Every guide is marked on the client first, because the request below carries the client's
    // whole record to the server.
    for (const auto& [id, guide] : settings::NoviceGuide)
        player().novice().set(id);
    novice_guide::stop();
    network_mgr::send("CS_SaveNovice", player().novice().value());
    settle();
}

void Journey::push(Words& words) {
    beginAction();
    const Message message = readMessage(words);
    // Without a connection the message goes straight to the client's receiving end, so that a push
    // also works where there is no server, as in the showcase.
    if (mGame.link().isConnected())
        mGame.link().push(message);
    else
        network_mgr::recvMsg(message.name, message.payload);
    settle();
}

void Journey::send(Words& words) {
    beginAction();
    const Message request = readMessage(words);
    if (!network_mgr::send(request.name, request.payload))
        throw JourneyError("the request did not go out");
    settle();
}

// The server itself says how it refuses the request: in its reply or an OpResult.
void Journey::refuse(Words& words) {
    std::string request = readRequest(words);
    words.require("with");
    const std::string name = words.word();
    const Value code = parseValue(name.starts_with('@') ? name : "@" + name);
    const Value more = toPayload(words.fields());
    // The refusal below takes only a code and the info, so any other field would be lost without
    // notice.
    if (std::ranges::any_of(more.entries(),
                            [](const auto& entry) { return entry.first != Value("info"); }))
        throw JourneyError("a refusal has no fields but info");
    // Refuse, answer, delay and ignore only register what shall happen to a request. They run no
    // frame and do not call beginAction(), so the traffic recorded so far stays available to later
    // conditions.
    mGame.link().intercept({.request = std::move(request),
                            .reachesServer = false,
                            .refusal = server::Refusal{static_cast<eopr::Code>(code.asInt64()),
                                                       more["info"].sequence()}});
}

// Like the server, the answer ends with the acknowledgement, unless it is one or is lost.
void Journey::answer(Words& words) {
    Interception fate{.request = readRequest(words), .reachesServer = false};
    if (words.accept("after"))
        fate.delay = words.number();
    words.require("with");
    // At least one message is needed, and each "and" adds another, in the order written.
    do
        fate.answers.push_back(readMessage(words));
    while (words.accept("and"));
    const bool acknowledged = !words.accept("unacknowledged");
    // Both the name and the result are compared, so an OpResult with another code still gets the
    // acknowledgement after it.
    if (acknowledged && std::ranges::none_of(fate.answers, [](const Message& answer) {
            return answer.name == "OpResult" && answer.payload["result"] == Value(eopr::MsgProcess);
        }))
        fate.answers.push_back(opResult("MsgProcess"));
    mGame.link().intercept(std::move(fate));
}

// A server that answers the requests apart may answer those behind this one first.
void Journey::delay(Words& words) {
    std::string request = readRequest(words);
    // Read ahead of the call, because the number stands before "overtaken" in the script.
    const double seconds = words.number();
    mGame.link().intercept(
        {.request = std::move(request), .delay = seconds, .overtaken = words.accept("overtaken")});
}

void Journey::ignore(Words& words) {
    std::string request = readRequest(words);
    // An infinite delay never runs out, so no answer comes, and the server does not get to see the
    // request either.
    mGame.link().intercept({.request = std::move(request),
                            .delay = std::numeric_limits<double>::infinity(),
                            .reachesServer = false,
                            .overtaken = words.accept("overtaken")});
}

void Journey::drop(Words& words) {
    words.require("link");
    beginAction();
    mGame.link().drop();
    // The frames after the drop give the client time to notice it before the next step looks.
    settle();
}

// None of these starts a client or runs a frame, so the server can be arranged before the first
// start.
void Journey::setUpServer(Words& words) {
    const std::string what = words.word();
    if (what == "veteran") {
        mGame.link().setVeteran(true);
    } else if (what == "up") {
        mGame.link().setReachable(true);
    } else if (what == "down") {
        // Marked as down before the link is cut, so that an attempt to reconnect already finds the
        // server gone. Going up again only makes it reachable; connecting is left to the client.
        mGame.link().setReachable(false);
        mGame.link().drop();
    } else {
        throw JourneyError("the server can be veteran, up or down");
    }
}

} // namespace qz::driver
