/*
 * Keeps one WebSocket link to the server, moves messages over it and times the wait for replies.
 * `send()` checks, packs and sends a request while the link is open; otherwise it keeps the
 * request and starts a connection through `init()`, and `reSend()` sends it later. `poll()` takes
 * in the socket's events and passes messages on to the hooks. Hooks and server address have to be
 * set before any of this starts. The timers for the spinner and the poor-network box follow the
 * oldest request out, so `acknowledged()` has to be called when a request has been answered.
 */
#include "network/network_mgr.h"

#include "base/import.h"
#include "base/log.h"
#include "base/storage.h"
#include "base/tick_mgr.h"
#include "core/trap.h"
#include "network/framing.h"
#include "network/messagedef.h"
#include "network/request_lock.h"
#include "network/sign_ins.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace qz::network_mgr {
namespace {

constexpr double kSpinnerDelay = 1.2;
constexpr double kGiveUpDelay = 10;
/// Frame times add up with rounding errors.
constexpr double kClockSlack = 1e-6;

struct Connection {
    std::unique_ptr<platform::WebSocket> socket;
    algo::Reassembly payloads;
};

struct Request {
    std::string name;
    Value payload;
};

struct Counter {
    std::size_t num = 0;
    std::size_t len = 0;
};
using Traffic = std::map<std::string, Counter>;

struct State {
    std::string address;
    platform::WebSocketFactory factory = platform::connectWebSocket;
    Hooks hooks;

    /// Shared with poll(), since a handler may replace the connection whose event it handles.
    std::shared_ptr<Connection> websocket;
    // Follows the open and close events and `closeWebsocket()`, not the creation of a socket:
    // while a connection is being made, `websocket` is set and this still says `NeverOpened` or
    // `Closed`.
    LinkState wsState = LinkState::NeverOpened;
    // Room for one request: a later one that finds the link down replaces it.
    std::optional<Request> sendFailMsg;

    struct {
        Traffic received;
        Traffic sent;
    } MsgAll;
    algo::SizeLog reportedBigMessage;
};
const Module<State> state("network.network_mgr");

void count(Counter& counter, std::size_t bytes) {
    ++counter.num;
    counter.len += bytes;
}

void dumpTraffic(std::string_view title, const Traffic& traffic) {
    if (traffic.empty())
        return;
    log::must("----------------------------------------\n%s", title);
    // An entry is created together with its first count, so `num` is at least 1 and the division
    // holds. The average is rounded down: 100 bytes in 3 counts give 33.
    for (const auto& [name, counter] : traffic)
        log::must("消息名:%s\t消息条数:%d\t总流量:%d\t平均流量:%d", name, counter.num, counter.len,
                  counter.len / counter.num);
}

/// Whether the envelope passed its template and went out.
bool transmit(const Value& envelope) {
    if (!messagedef::checkMsg(envelope))
        return false;

    const std::string name = envelope["id"].asString();
    const auto sendFrame = [&name](std::string frame) {
        count(state->MsgAll.sent[name], frame.size());
        state->websocket->socket->send(std::move(frame));
    };
    algo::packMessage(envelope, sendFrame, &state->reportedBigMessage);
    RequestLock::requestSent(name);
    tick_mgr::after(kSpinnerDelay, onMum);
    tick_mgr::after(kGiveUpDelay, closeMum);

    if (name == "StartBattle")
        log::must("send StartBattle msg,id:%d,type:%d。", envelope["msg"]["id"].asInt64(),
                  envelope["msg"]["type"].asInt());
    return true;
}

/// Arms the spinner, unless `withSpinner` is false and it is not due yet, and the poor-network box
/// for the oldest request out that the box has not been shown for, from the time it went out.
void waitForTheOldest(bool withSpinner) {
    // Both timers are set anew from the time already waited. If the oldest request went out 4 s
    // ago, the box is due in 10 - 4 = 6 s, and the spinner at once, as 1.2 - 4 is below zero; with
    // `withSpinner` false it would not come at all.
    tick_mgr::unregister(onMum);
    tick_mgr::unregister(closeMum);
    const std::optional<double> sentAt = RequestLock::oldestUnacknowledged();
    if (!sentAt)
        return;
    const double waited = main_frame::nowTick() - *sentAt;
    if (withSpinner || waited < kSpinnerDelay)
        tick_mgr::registerTimer(std::max(0.0, kSpinnerDelay - waited), kSpinnerDelay, onMum);
    tick_mgr::registerTimer(std::max(0.0, kGiveUpDelay - waited), kGiveUpDelay, closeMum);
}

void wsOpen() {
    // Has to come first, because `send()` below goes by it: under the old state `CS_ReConnect`
    // would itself be kept, in place of the request waiting in `sendFailMsg`.
    state->wsState = LinkState::Open;
    if (state->hooks.isAtLogin()) {
        forgetFailedRequest();
        return;
    }
    const Value account = storage::get("account");
    if (!account.isTable()) {
        forgetFailedRequest();
        RequestLock::failAll();
        state->hooks.goToLogin();
        return;
    }
    send("CS_ReConnect", Value::table({{"userName", account["userName"].asString()},
                                       {"password", account["password"].asString()},
                                       {"auth", state->hooks.authString()}}));
}

void wsRecvMessage(Connection& connection, std::string_view frame) {
    algo::unpackMessage(connection.payloads, frame, [frame](const Value& envelope) {
        const std::string name = envelope["id"].toString();
        const Value payload = envelope["msg"];
        if (envelope.has("id"))
            count(state->MsgAll.received[name], frame.size());
        if (name == "SyncBattleReport")
            log::must("receive the battle msg, id:%d, type:%d, msgsize:%d!!",
                      payload["id"].asInt64(), payload["type"].asInt(), frame.size());
        recvMsg(name, payload);
    });
}

void wsClose() {
    state->wsState = LinkState::Closed;
    // The connection whose event is being handled lives on until `poll()` lets go of its own
    // share.
    state->websocket.reset();
    stopWaiting();
    RequestLock::linkClosed();
    state->hooks.stopTutorial();
    state->hooks.showOpResult(eopr::ConnectionClose);
}

void wsError() {
    log::error("websocket Error was fired");
}

void handle(Connection& connection, const platform::WebSocketEvent& event) {
    using Kind = platform::WebSocketEvent::Kind;
    switch (event.kind) {
    case Kind::Open:
        return wsOpen();
    case Kind::Message:
        return wsRecvMessage(connection, event.data);
    case Kind::Error:
        return wsError();
    case Kind::Close:
        return wsClose();
    }
}

} // namespace

bool init() {
    if (isOpen())
        return true;
    // This also drops a socket that is still connecting. A true result below means that an attempt
    // has begun; requests go out only after the open event.
    state->websocket.reset();
    std::unique_ptr<platform::WebSocket> socket = state->factory(state->address);
    if (!socket) {
        log::error("connect to server %s failed!!!", state->address);
        RequestLock::failAll();
        return false;
    }
    state->websocket = std::make_shared<Connection>(Connection{std::move(socket), {}});
    return true;
}

LinkState wsGetState() {
    return state->wsState;
}

bool send(std::string_view msgtype, const Value& msgdata) {
    switch (state->wsState) {
    case LinkState::Open:
        if (transmit(algo::makeEnvelope(msgtype, msgdata))) {
            if (msgtype == "Login")
                sign_ins::sent();
            return true;
        }
        log::error("Structure of message is not consistent with the define");
        RequestLock::failAll();
        // It would fail again: it is not kept for a reconnect.
        return false;
    case LinkState::NeverOpened:
        log::error("websocket was open failed!!! Now try to connect again ...");
        break;
    case LinkState::Closed:
        log::error("websocket was close!!! Now try to connect again ...");
        break;
    }
    // Cloned so that later changes to the caller's table do not reach the kept request.
    state->sendFailMsg = Request{std::string(msgtype), msgdata.clone()};
    RequestLock::requestKept();
    init();
    return false;
}

void leave() {
    send("LeaveGame");
}

void recvMsg(std::string_view msgId, const Value& msgData) {
    state->hooks.recvMsg(msgId, msgData);
}

void reSend() {
    // Emptied before sending: if the link is down again, `send()` fills it anew, and clearing it
    // afterwards would lose the request.
    if (const std::optional<Request> request = std::exchange(state->sendFailMsg, std::nullopt)) {
        RequestLock::keptResent();
        send(request->name, request->payload);
    }
}

void forgetFailedRequest() {
    state->sendFailMsg.reset();
    RequestLock::keptForgotten();
}

void acknowledged() {
    stopWaiting();
    // The lock is told before the timers are armed, since `waitForTheOldest()` asks it which
    // request is the oldest now.
    RequestLock::acknowledged();
    waitForTheOldest(true);
}

void stopWaiting() {
    tick_mgr::unregister(onMum);
    tick_mgr::unregister(closeMum);
    state->hooks.hideSpinner();
}

void onMum() {
    state->hooks.showSpinner(kWaitingText);
}

// The request may still be answered, so its lock holds; the box is not shown for it again. Those
// sent after it keep their own box, but bring no spinner over this one.
void closeMum() {
    stopWaiting();
    state->hooks.showMessage(kPoorNetworkText);
    // For a request sent at 5 s the timer may fire at 14.9999999 s, which puts the limit at
    // 4.9999999 s. The slack lifts it just above 5, so the request counts as overdue and does not
    // bring up the box again.
    RequestLock::overdue(main_frame::nowTick() - kGiveUpDelay + kClockSlack);
    waitForTheOldest(false);
}

void dump() {
    dumpTraffic("接收消息流量统计:", state->MsgAll.received);
    dumpTraffic("发送消息流量统计:", state->MsgAll.sent);
}

void setHooks(Hooks hooks) {
    state->hooks = std::move(hooks);
}

void setServer(std::string_view ip, int port) {
    state->address = format("ws://%s:%d", ip, port);
}

void setWebSocketFactory(platform::WebSocketFactory factory) {
    state->factory = std::move(factory);
}

void poll() {
    const std::shared_ptr<Connection> connection = state->websocket;
    if (!connection)
        return;
    for (const platform::WebSocketEvent& event : connection->socket->poll()) {
        // A handler has closed or replaced the connection, and the remaining events belong to the
        // old one.
        if (connection != state->websocket)
            return;
        trap([&] { handle(*connection, event); });
    }
}

void closeWebsocket() {
    // Once it is taken out, `poll()` no longer passes on this socket's events. Its close event
    // does not reach `wsClose()`, so the state is set here.
    if (const std::shared_ptr<Connection> connection = std::exchange(state->websocket, nullptr))
        connection->socket->close();
    if (isOpen())
        state->wsState = LinkState::Closed;
}

} // namespace qz::network_mgr
