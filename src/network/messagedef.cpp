/*
 * Keeps a witness value for each message name and checks payloads against it by type, not by
 * content. The state is filled from the test templates and the catalogue, and define() can add to
 * it or replace entries later. A payload may leave out fields that its witness has, but may not
 * bring fields that the witness lacks. The same state holds the irregular replies, which are
 * consulted before the naming rule when a reply is matched to a request.
 */
#include "network/messagedef.h"

#include "base/import.h"
#include "base/log.h"
#include "core/json.h"
#include "core/trap.h"
#include "network/msgdefine.h"
#include "rules/global.h"

#include <algorithm>
#include <map>
#include <vector>

namespace qz::messagedef {
namespace {

using Templates = std::map<std::string, Value, std::less<>>;

// Each value stands for its type, so 0 admits any number, and the single element of a list
// describes all its elements.
constexpr std::string_view kTestTemplates = R"({
    "TestMsg": {"isTrue": true, "passWord": "", "userName": "", "items": [{"count": 0, "id": 0}]},
    "TestMsg1": 0,
    "TestMsg2": "",
    "TestMsg3": true,
    "TestMsg5": {"id": 0, "info": "ALL", "msg": {"id": 0, "msg": "ALL"}}
})";

struct State {
    State() {
        for (const auto& [name, shape] : parseJson(kTestTemplates, "test templates").entries())
            templates[name.asString()] = shape;
        // Loaded second, so a catalogue entry replaces a test template of the same name.
        for (const msgdefine::Template& entry : msgdefine::catalogue())
            templates[entry.name] = entry.shape;
        // The reply lists are moved out, which leaves the entries walked here without them.
        for (msgdefine::Answers& entry : msgdefine::irregularReplies())
            irregularReplies[entry.request] = std::move(entry.replies);
    }

    Templates templates;
    std::map<std::string, std::vector<std::string>, std::less<>> irregularReplies;
};
const Module<State> state("network.messagedef");

// Only this exact string is the wildcard, so a template cannot use it as an ordinary sample text.
bool takesAnything(const Value& witness) {
    return witness.isString() && witness.asString() == "ALL";
}

bool checkFields(const Value& defTab, const Value& userTab, const std::string& path,
                 std::string& error) {
    if (!defTab.isTable() || !userTab.isTable())
        return false;
    for (const auto& [key, value] : userTab.entries()) {
        Value witness = defTab[key];
        // Skips the whole subtree, so such a field may hold a table of any shape.
        if (takesAnything(witness))
            continue;
        // An index that the witness lacks falls back to its first element. In a TestMsg whose
        // second item has a count of false, items.2 is checked against element 1, and the error
        // names items.2.count.
        if (witness.isNil() && key.isNumber())
            witness = defTab[1];
        if (witness.isNil()) {
            error = format("Have no key[%s] in [%s]", key.toString(), path);
            return false;
        }

        const std::string fieldPath = path.empty() ? key.toString() : path + '.' + key.toString();
        if (value.isTable()) {
            // The witness need not be a table here: the recursive call begins by refusing a table
            // that is set against anything else.
            if (!checkFields(witness, value, fieldPath, error))
                return false;
        } else if (value.type() != witness.type()) {
            error = format("Type of [%s] is not consistent.", fieldPath);
            return false;
        }
    }
    return true;
}

bool checkPayload(const std::string& name, const Value& payload) {
    // Stays nil for an undefined name. Nil is neither the wildcard nor a table, so after the
    // warning only a nil payload passes.
    Value shape;
    if (const auto found = state->templates.find(name); found != state->templates.end())
        shape = found->second;
    else
        log::warn("Haven't define the message[%s], please check the msg name is error??", name);

    if (takesAnything(shape))
        return true;
    // A plain witness compares types only: TestMsg1, defined as 0, takes 1 and refuses true.
    if (!shape.isTable())
        return payload.type() == shape.type();

    std::string error;
    if (checkTable(shape, payload, error))
        return true;
    log::warn("Check msg[%s]: %s", name, error);
    return false;
}

} // namespace

void define(std::string_view msgName, const Value& msgTab) {
    state->templates[std::string(msgName)] = msgTab;
}

bool isDefined(std::string_view msgName) {
    return state->templates.contains(msgName);
}

bool answers(std::string_view reply, std::string_view request) {
    // A listed request is decided by its list alone; the naming rule is not tried for it.
    if (const auto found = state->irregularReplies.find(request);
        found != state->irregularReplies.end())
        return std::ranges::find(found->second, reply) != found->second.end();
    if (request.empty() || !reply.ends_with("Ret"))
        return false;
    // With the ending gone, LoginRet matches Login. For CS_ requests both prefixes are cut as
    // well: SC_MakeEquipRet becomes SC_MakeEquip, and MakeEquip is then compared with MakeEquip.
    reply.remove_suffix(3);
    if (request.starts_with("CS_"))
        return reply.starts_with("SC_") && reply.substr(3) == request.substr(3);
    return reply == request;
}

bool checkMsg(const Value& envelope) {
    // Outside debug mode every envelope passes, even one without an id.
    if (!global::Debug)
        return true;
    return envelope.has("id") && checkPayload(envelope["id"].toString(), envelope["msg"]);
}

bool checkTable(const Value& defTab, const Value& userTab, std::string& error) {
    // Clears what an earlier call may have left. The path starts empty, so top-level fields are
    // named without a leading dot.
    error.clear();
    return checkFields(defTab, userTab, "", error);
}

void testCheck() {
    struct Case {
        const char* name;
        const char* payload;
        bool passes;
    };
    // Covers unknown keys, wrong types, list elements after the first, and the wildcard.
    static constexpr Case kCases[] = {
        {"TestMsg", R"({"userName": "a", "passWord": 1})", false},
        {"TestMsg", R"({"userName": "a", "level": 1})", false},
        {"TestMsg", R"({"items": [{"count": 1, "id": 1}, {"count": false, "id": 2}]})", false},
        {"TestMsg", R"({"items": [{"count": 1, "id": 1}, {"id": 2, "name": "a"}]})", false},
        {"TestMsg", R"({"items": {"last": {"count": 1, "id": 1}}})", false},
        {"TestMsg", R"({"isTrue": "yes"})", false},
        {"TestMsg",
         R"({"userName": "a", "passWord": "b", "isTrue": false,
             "items": [{"count": 1, "id": 1}, {"count": 2, "id": 2}]})",
         true},
        {"TestMsg1", "1", true},
        {"TestMsg1", "true", false},
        {"TestMsg1", R"("a")", false},
        {"TestMsg2", R"("a")", true},
        {"TestMsg2", "true", false},
        {"TestMsg2", "1", false},
        {"TestMsg3", "true", true},
        {"TestMsg3", "1", false},
        {"TestMsg3", R"("a")", false},
        {"TestMsg5", R"({"id": 1, "info": {"a": "b", "c": "d"}, "msg": {"id": 1, "msg": {}}})",
         true},
    };
    // Calls checkPayload directly, so the outcome does not depend on global::Debug. The refused
    // tables log warnings even when all goes well.
    for (const Case& test : kCases)
        require(checkPayload(test.name, parseJson(test.payload, test.name)) == test.passes,
                format("the template check is wrong about %s %s", test.name, test.payload));
}

} // namespace qz::messagedef
