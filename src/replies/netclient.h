#pragma once

#include "network/msghandler.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace qz {

/// The receiver of every message from the game server.
///
/// Its handlers are plain functions, one source file for each area. The file registers them
/// itself, so adding an area touches no other file:
///
///     namespace qz::netclient {
///     namespace {
///
///     void onEatRet(const Value& msg) { ... }
///     // A reply that carries nothing but its result keeps its own name for the shared routine.
///     constexpr auto onSignPrizeRet = onOpResult;
///
///     const Replies kReplies{{"SC_EatRet", onEatRet}, {"SC_SignPrizeRet", onSignPrizeRet}};
///
/// A payload may have any shape. op_results.h has what the handlers share. They need not unlock
/// the screen that asked: see network/request_lock.h.
class CNetClient {
public:
    CNetClient();

    void recvMsg(std::string_view msgId, const Value& msgData);

    /// True from an accepted login until the bags have arrived.
    bool isLogining() const { return mLogining; }
    void setLogining(bool logining) { mLogining = logining; }

private:
    CMsgHandler mMsgHandler;
    bool mLogining = false;
};

namespace netclient {

CNetClient& instance();
/// The names of the messages that have a handler.
std::vector<std::string> names();

struct Reply {
    const char* name;
    void (*handler)(const Value& msg);
};

/// Declares the handlers of one area, before main() runs.
struct Replies {
    Replies(std::initializer_list<Reply> replies);
};

} // namespace netclient
} // namespace qz
