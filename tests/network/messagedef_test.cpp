/*
 * Checks requests against the catalogue of message templates, the uniqueness of message names, and
 * the handler that passes messages to routines. Failures show in return values and in logged text,
 * so the tests compare both.
 */
#include "network/messagedef.h"

#include "base/import.h"
#include "core/json.h"
#include "network/framing.h"
#include "network/msgdefine.h"
#include "network/msghandler.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <set>

namespace qz::messagedef {
namespace {

class Messages : public testing::Test {
protected:
    void TearDown() override { dropModules(); }

    test::LogCapture mLog;
};

TEST_F(Messages, SelfTestPasses) {
    EXPECT_NO_THROW(testCheck());
}

TEST_F(Messages, RequestsAreCheckedAgainstTheCatalogue) {
    struct Case {
        const char* name;
        const char* payload;
        bool passes;
        // Null means that the check must log no warning.
        const char* warning = nullptr;
    };
    // Inner places are named by path and count from 1: in the line [1, "2"] the string is line.2.
    // A record may lack a key, as the first CS_FitCardAll record lacks tarIdx, but may not bring
    // one its template does not have. Both undefined names are warned of, yet QuestHelpCard with
    // null passes and CS_BootyCombat with a table fails.
    const Case cases[] = {
        {"Login", R"({"userName": "a", "password": "b"})", true},
        {"Login", R"({"password": 1})", false, "Type of [password] is not consistent."},
        {"Login", "null", false, "Check msg[Login]: "},
        {"CS_FitCardAll", R"([{"srcIdx": 1}, {"srcIdx": 2, "tarIdx": 5}])", true},
        {"CS_FitCardAll", R"([{"srcIdx": 1}, {"x": 2}])", false, "Have no key[x] in [2]"},
        {"StartBattle", R"({"line": [1, "2"]})", false, "Type of [line.2] is not consistent."},
        {"SellItem", R"({"bagType": 3, "info": [1, {"a": true}]})", true},
        {"CS_OpenListenSite", "{}", true},
        {"CS_OpenListenSite", "[1]", false, "Have no key[1] in []"},
        {"CS_DelMail", "7", true},
        {"LeaveGame", "null", true},
        {"LeaveGame", "{}", false},
        {"QuestHelpCard", "null", true, "Haven't define the message[QuestHelpCard]"},
        {"CS_BootyCombat", R"({"grid": 1})", false, "Haven't define the message[CS_BootyCombat]"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.name) + ' ' + test.payload);
        // Rows share warning texts, so without this a count could include an earlier row.
        mLog.clear();
        EXPECT_EQ(checkMsg(algo::makeEnvelope(test.name, parseJson(test.payload, ""))),
                  test.passes);
        EXPECT_EQ(mLog.warnings(test.warning ? test.warning : ""), test.warning ? 1 : 0);
    }
    EXPECT_FALSE(checkMsg(Value::table()));
}

TEST_F(Messages, NamesAreUniqueAndTheGmToolsStayOutOfTheClient) {
    std::set<std::string> names;
    // insert() gives false in second for a name already in the set, which finds duplicates.
    for (const auto& entry : msgdefine::catalogue())
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    for (const auto& entry : gmmsgdef::catalogue())
        EXPECT_FALSE(isDefined(entry.name)) << entry.name;
}

TEST_F(Messages, DispatchKeepsTheFirstRoutineAndReportsUnknownNames) {
    CMsgHandler handler;
    std::string calls;
    handler.registerMsgRoutine("7", [&](const Value& msg) { calls += "name " + msg.toString(); });
    handler.registerMsgRoutine("7", [&](const Value&) { calls += "second"; });
    // Names and numeric ids are kept apart: the id 7 neither clashes with the name "7" nor runs
    // its routine, as the two calls below show.
    handler.registerMsgIdRoutine(7, [&](const Value&) { calls += ", id"; });
    EXPECT_EQ(mLog.errors("重复注册消息处理函数：7"), 1);

    EXPECT_TRUE(handler.processMessage("7", 1));
    EXPECT_TRUE(handler.processMessage(7, {}));
    EXPECT_EQ(calls, "name 1, id");
    EXPECT_FALSE(handler.processMessage("Other", {}));
    // A handler built with true accepts an unknown name and logs a warning; the default one
    // refuses it and logs an error.
    EXPECT_TRUE(CMsgHandler(true).processMessage("Other", {}));
    EXPECT_EQ(mLog.errors("找不到消息id[Other]对应的处理函数！"), 1);
    EXPECT_EQ(mLog.warnings("找不到消息id[Other]对应的处理函数！"), 1);
}

} // namespace
} // namespace qz::messagedef
