#include "replies/netclient.h"

#include "base/import.h"
#include "base/log.h"
#include "network/network_mgr.h"
#include "network/request_lock.h"
#include "replies/op_results.h"

#include <vector>

namespace qz {
namespace {

const Module<CNetClient> client("network.netclient");

std::vector<netclient::Reply>& declaredReplies() {
    static std::vector<netclient::Reply> replies;
    return replies;
}

bool isRefusal(const Value& msg) {
    if (!msg.has("result"))
        return false;
    switch (netclient::resultOf(msg)) {
    case eopr::Ok:
    case eopr::MsgProcess:
    case eopr::LoginSaveAccPw:
    case eopr::LoginPlayerNoPlayer:
        return false;
    default:
        return true;
    }
}

} // namespace

CNetClient::CNetClient() {
    for (const netclient::Reply& reply : declaredReplies())
        mMsgHandler.registerMsgRoutine(reply.name, reply.handler);
}

// The server answers in the order of the requests and ends each answer with its acknowledgement,
// so a bare result that comes before an acknowledgement answers the oldest request not yet
// acknowledged; a named reply answers the request that it is the reply to.
void CNetClient::recvMsg(std::string_view msgId, const Value& msgData) {
    const bool acknowledgement =
        msgId == "OpResult" && netclient::resultOf(msgData) == eopr::MsgProcess;
    // The player has left that game: neither its refusals nor its late replies are for him.
    if (!acknowledgement && RequestLock::answersEndedGame(msgId)) {
        log::info("%s is dropped: it answers a request of a game that has ended", msgId);
        return;
    }
    RequestLock::replied(msgId);
    if (isRefusal(msgData))
        RequestLock::refused(msgId);
    mMsgHandler.processMessage(msgId, msgData);
    if (acknowledgement)
        network_mgr::acknowledged();
}

CNetClient& netclient::instance() {
    return *client;
}

std::vector<std::string> netclient::names() {
    std::vector<std::string> names;
    for (const netclient::Reply& reply : declaredReplies())
        names.emplace_back(reply.name);
    return names;
}

netclient::Replies::Replies(std::initializer_list<Reply> replies) {
    declaredReplies().insert(declaredReplies().end(), replies);
}

} // namespace qz
