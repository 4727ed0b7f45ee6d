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

// Which request a message belongs to is the lock's to say, before the handler runs, so that a
// screen that waits for it is unlocked first.
void CNetClient::recvMsg(std::string_view msgId, const Value& msgData) {
    const bool acknowledgement =
        msgId == "OpResult" && netclient::resultOf(msgData) == eopr::MsgProcess;
    // The player has left that game: neither its refusals nor its late replies are for him.
    if (!acknowledgement &&
        (isRefusal(msgData) ? RequestLock::refused(msgId) : RequestLock::replied(msgId))) {
        log::info("%s is dropped: it answers a request of a game that has ended", msgId);
        return;
    }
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
