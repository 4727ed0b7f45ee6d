#pragma once

#include "core/value.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qz {

/// A dispatch table from the name (or number) of an incoming message to its routine.
class CMsgHandler {
public:
    using Routine = std::function<void(const Value& payload)>;

    /// With `ignoreUnkownMsgs` a message without a routine is a warning instead of an error.
    explicit CMsgHandler(bool ignoreUnkownMsgs = false) : mIgnoreUnkownMsgs(ignoreUnkownMsgs) {}

    /// An empty routine, or a second one for the same message, is logged and not registered.
    void registerMsgRoutine(std::string_view msgname, Routine routine);
    void registerMsgIdRoutine(int msgId, Routine routine);
    void cleanupMsgRoutines();

    /// Empty when the message has none.
    Routine getRoutine(const Value& msgid) const;
    /// False for a message without a routine, unless those are ignored.
    bool processMessage(const Value& msgid, const Value& payload) const;

private:
    /// Its type keeps the number 7 apart from the name "7".
    using Key = std::pair<Value::Type, std::string>;

    void add(const Value& msgid, Routine routine);

    std::map<Key, Routine> mMsgRoutines;
    bool mIgnoreUnkownMsgs;
};

} // namespace qz
