/*
 * Files each routine under the type and text of its message id, and looks it up again to run it on
 * a payload. The first routine registered for a message stands until the table is emptied.
 */
#include "network/msghandler.h"

#include "base/log.h"

namespace qz {

void CMsgHandler::registerMsgRoutine(std::string_view msgname, Routine routine) {
    add(msgname, std::move(routine));
}

void CMsgHandler::registerMsgIdRoutine(int msgId, Routine routine) {
    add(msgId, std::move(routine));
}

void CMsgHandler::add(const Value& msgid, Routine routine) {
    const std::string name = msgid.toString();
    if (!routine)
        log::error("注册%s消息时传入的%s不是函数！", name, "nil");
    else if (!mMsgRoutines.try_emplace({msgid.type(), name}, std::move(routine)).second)
        log::error("重复注册消息处理函数：%s", name);
}

void CMsgHandler::cleanupMsgRoutines() {
    mMsgRoutines.clear();
}

CMsgHandler::Routine CMsgHandler::getRoutine(const Value& msgid) const {
    const auto found = mMsgRoutines.find({msgid.type(), msgid.toString()});
    return found == mMsgRoutines.end() ? Routine() : found->second;
}

bool CMsgHandler::processMessage(const Value& msgid, const Value& payload) const {
    // Runs a copy of the routine, so one that empties the table while it runs does not destroy
    // itself.
    if (const Routine routine = getRoutine(msgid)) {
        routine(payload);
        return true;
    }
    log::write(mIgnoreUnkownMsgs ? core::LogLevel::Warning : core::LogLevel::Error,
               format("找不到消息id[%s]对应的处理函数！", msgid.toString()));
    return mIgnoreUnkownMsgs;
}

} // namespace qz
