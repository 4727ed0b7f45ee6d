/*
 * Turns the `result` of a reply into a code and reacts to it in one switch. accepted() runs that
 * switch first and then reads the same field again for its answer, so a handler that has called it
 * need not call onOpResult as well. The switch is also registered here as the handler of the
 * message OpResult.
 */
#include "replies/op_results.h"

#include "interface/message.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "replies/netclient.h"
#include "replies/session.h"
#include "screens/battle/combat_mgr.h"
#include "settings/system_tables.h"

#include <utility>

namespace qz::netclient {
namespace {

const Replies kReplies{{"OpResult", onOpResult}};

} // namespace

eopr::Code resultOf(const Value& msg) {
    const std::int64_t result = msg["result"].asInt64();
    // The range is tested before the cast, since narrowing would wrap a large number onto some
    // other code.
    return std::in_range<eopr::Code>(result) ? static_cast<eopr::Code>(result) : 0;
}

bool isOk(const Value& msg) {
    return resultOf(msg) == eopr::Ok;
}

void onOpResult(const Value& msg) {
    const eopr::Code code = resultOf(msg);
    switch (code) {
    case eopr::Ok:
        break;
    case eopr::BattleNoPlayer:
        combat_mgr::disarmTimeout();
        combat_mgr::askForLineup();
        break;
    case eopr::MsgProcess:
        network_mgr::stopWaiting();
        break;
    case eopr::ErrAndLeave:
        // The login comes first: returnToLogin drops waiting boxes and closes dialogs, and a text
        // shown before it could go with them.
        returnToLogin();
        message::showOpResult(code, msg["info"].sequence());
        break;
    default:
        message::showOpResult(code, msg["info"].sequence());
    }
}

void onOpResultCode(eopr::Code code) {
    onOpResult(Value::table({{"result", code}}));
}

bool accepted(const Value& msg) {
    onOpResult(msg);
    return isOk(msg);
}

void showResultToast(const Value& msg) {
    if (const settings::OpResultRow* row = settings::OpResult.find(resultOf(msg)))
        prompt::show(row->desc);
}

} // namespace qz::netclient
