/*
 * Tests the local server's accounts, sessions, pushes and storage from the side of a connected
 * caller. A caller signs in or creates a role, sends requests and receives answers that carry both
 * replies and state records; changes made directly on the role arrive as pushes, which are
 * collected separately. Several tests connect more than one caller to a server, to see that one
 * connection's failed attempts leave the other alone. Time-based rules are tested by advancing the
 * fixture's clock, and saving by opening a second server on the same data directory.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "consts/game_set.h"
#include "platform/files.h"
#include "server/refusal.h"
#include "server/world.h"
#include "settings/system_tables.h"
#include "support/server_fixture.h"

namespace qz::test {
namespace {

using server::GameServer;
using server::Role;
using testing::ElementsAre;
using testing::IsEmpty;

using LocalServer = ServerTest;

// The field is spelled "password" here; the older login below spells it "passWord".
Value credentials(const char* userName, const char* password) {
    return Value::table({{"userName", userName}, {"password", password}});
}

TEST_F(LocalServer, LeadsANewAccountThroughRoleCreation) {
    GameServer game(kNewcomers);
    Caller caller(game);
    // An unknown name makes a new account, and the same answer carries two results: the account is
    // saved, and it has no role yet.
    const Answer login = caller.signIn("ann");
    EXPECT_TRUE(login.says("LoginSaveAccPw"));
    EXPECT_TRUE(login.says("LoginPlayerNoPlayer"));
    EXPECT_TRUE(
        caller.ask("CreatePlayer", Value::table({{"playerName", ""}})).says("CheckNameTooLess"));

    const Answer created = caller.ask("CreatePlayer", Value::table({{"playerName", "小安"}}));
    // An assertion that ends the test, since the next line would read past the end of a shorter
    // list.
    ASSERT_GE(created.names.size(), 4U);
    EXPECT_THAT(std::vector(created.names.begin(), created.names.begin() + 4),
                ElementsAre("LoginPlayerRet", "SyncPlrInfo", "SyncItemInfo", "SC_SyncHasItem"));
    const PlayerView player(created["SyncPlrInfo"]);
    EXPECT_TRUE(player.novice().exists());
    EXPECT_GT(player.fight(), 0);
    const BagsView bags(created["SyncItemInfo"]);
    // The lineup holds a slot number of the card bag, not the card itself. The card in that slot
    // must agree that it is placed.
    EXPECT_TRUE(bags.at(ItemType::Card).at(player.lineupInfo().get(1)).isFit());

    Caller other(game);
    other.signIn("bob");
    EXPECT_TRUE(other.ask("CreatePlayer", Value::table({{"playerName", "小安"}}))
                    .says("LoginPlayerReName"));
}

TEST_F(LocalServer, ServesNothingWithoutTheRightPassword) {
    GameServer game(kVeterans);
    Caller owner(game);
    owner.enter("ann");

    Caller stranger(game);
    EXPECT_TRUE(stranger.signIn("ann", "guess").says("LoginWrongPassword"));
    // A wrong password and an unknown name get the same refusal, so the answer doesn't tell which
    // accounts exist.
    EXPECT_TRUE(stranger.ask("CS_ReConnect", credentials("ann", "guess")).says("ErrAndLeave"));
    EXPECT_TRUE(stranger.ask("CS_ReConnect", credentials("nobody", "x")).says("ErrAndLeave"));
    // The failed attempts left this connection signed out, so even leaving the game is refused.
    for (const char* request : {"CS_SaveNovice", "CreatePlayer", "LeaveGame"})
        EXPECT_TRUE(stranger.ask(request, Value::table()).says("ErrAndLeave")) << request;
    // The failures above must not reach the owner. The right password does: the connection that
    // was playing the role is told so by a push.
    EXPECT_THAT(owner.takePushes().names, IsEmpty());

    stranger.signIn("ann");
    EXPECT_THAT(owner.takePushes().names, ElementsAre("SC_ReLoadPlayer"));
}

TEST_F(LocalServer, TheOlderLoginDescribesTheRoleOfTheRightPasswordAndSignsNothingIn) {
    GameServer game(kNewcomers);
    Caller owner(game);
    owner.enter("ann");
    Caller unfinished(game);
    // Signed in without creating a role, which gives the older login an account with a right
    // password and nothing to describe.
    unfinished.signIn("bob");

    Caller developer(game);
    const auto olderLogin = [&developer](const char* userName, const char* password) {
        return developer.ask("LoginMsg",
                             Value::table({{"userName", userName}, {"passWord", password}}));
    };
    EXPECT_TRUE(olderLogin("ann", "guess")["LoginMsgRet"]["result"] ==
                Value(eopr::code("LoginWrongPassword")));
    // Unlike the usual login, this one doesn't turn an unknown name into a new account.
    EXPECT_TRUE(olderLogin("nobody", "secret").says("LoginWrongPassword"));
    EXPECT_TRUE(olderLogin("bob", "secret")["LoginMsgRet"]["result"] ==
                Value(eopr::code("LoginPlayerNoPlayer")));

    const Answer described = olderLogin("ann", "secret");
    const Value info = described["LoginMsgRet"]["info"];
    EXPECT_TRUE(described["LoginMsgRet"]["result"] == Value(eopr::Ok));
    EXPECT_EQ(info["name"].asString(), "ann");
    EXPECT_EQ(info["lv"].asInt(), owner.player().lv());
    EXPECT_EQ(info["id"].asInt64(), owner.player().id());
    EXPECT_TRUE(info["vip"].isNumber() && info["sex"].isNumber());
    // The description is the whole answer: no bags or player record follow, the owner is not
    // pushed out, and the asking connection still can't make requests.
    EXPECT_THAT(described.names, ElementsAre("LoginMsgRet"));
    EXPECT_THAT(owner.takePushes().names, IsEmpty());
    EXPECT_TRUE(developer.ask("CS_SaveNovice", Value::table()).says("ErrAndLeave"));
}

TEST_F(LocalServer, PushesOnlyWhatChangedAndUndoesARefusedChange) {
    GameServer game(kNewcomers);
    Caller caller(game);
    const std::int64_t money = PlayerView(caller.enter("ann")["SyncPlrInfo"]).money();

    // The payment is already synced when the second one fails. The refusal must still take it back
    // and hold back its push, and it must reach the code that called edit.
    EXPECT_THROW(caller.edit([](Role& role) {
        role.payMoney(1);
        role.sync();
        role.payRmb(99999999);
    }),
                 server::Refusal);
    EXPECT_EQ(caller.player().money(), money);
    EXPECT_THAT(caller.takePushes().names, IsEmpty());

    // No sync is called here: the end of the edit sends the changes. The player update holds the
    // money alone, not the whole record.
    caller.edit([](Role& role) {
        role.payMoney(1);
        role.give(GameSet.RegaimName);
    });
    const Answer pushes = caller.takePushes();
    EXPECT_THAT(pushes.names, ElementsAre("SyncItemInfo", "UpdatePlrInfo"));
    EXPECT_EQ(pushes["UpdatePlrInfo"], Value::table({{"money", money - 1}}));
}

/// The code of the first failing result of an answer.
std::string_view refusalOf(const Answer& answer) {
    // Payloads without a result, such as state records, are passed over, and so are codes that the
    // settings table doesn't know. The returned name belongs to the table's row, not to the
    // answer.
    for (const Value& payload : answer.payloads)
        if (payload.has("result") && payload["result"] != Value(eopr::Ok))
            if (const settings::OpResultRow* row =
                    settings::OpResult.find(static_cast<eopr::Code>(payload["result"].asInt64())))
                return row->id;
    ADD_FAILURE() << "no refusal";
    return "Ok";
}

// A request that a test refuses gets what the server sends when it refuses the request itself:
// the form (reply or OpResult) and the fields that it repeats are the handler's.
TEST_F(LocalServer, RefusesARequestAtOnceAsItsHandlerRefusesIt) {
    GameServer game(kVeterans);
    Caller caller(game);
    caller.enter("ann");
    const std::string name = caller.player().name();
    const struct {
        const char* request;
        Value payload;
        // A plain function pointer, so the arrangements can't capture anything; what they need
        // comes through the role.
        void (*arrange)(Role&);
    } cases[] = {
        {"CS_Eat", Value::table({{"type", 0}}),
         [](Role& role) { role.player().setDayTimeDine(0); }},
        {"CS_UseItem", Value::table({{"type", ToolRegainAttrType::ChangeName}, {"name", name}}),
         [](Role&) {}},
        {"CS_WormholesEnd", Value::table({{"type", WormholesType::GoldBox}}), [](Role&) {}},
        {"EquipForge", Value::table({{"idx", 0}}), [](Role&) {}},
        {"StartBattle", Value::table({{"type", CombatType::Duplicate}, {"id", 10101}}),
         [](Role& role) { role.player().setStamina(0); }},
        {"StartBattle", Value::table({{"type", CombatType::Duplicate}, {"id", 10101}}),
         [](Role& role) { role.player().lineupInfo().clear(); }},
    };
    // The cases share one role and their arrangements stay in force for the later ones, so their
    // order matters.
    for (const auto& each : cases) {
        caller.edit(each.arrange);
        // Drops the pushes that the arrangement caused, so that they can't be mistaken for part of
        // an answer.
        caller.takePushes();
        const Answer served = caller.ask(each.request, each.payload);
        const Value before = caller.player().value();
        // The request is first served and refused by its handler, then refused by the test with
        // the code found in that answer. Names, payloads and their order must match, and the
        // second refusal must leave the player as it was.
        const Answer refused = caller.refuse(each.request, each.payload, refusalOf(served));
        EXPECT_EQ(refused.names, served.names) << each.request;
        EXPECT_EQ(refused.payloads, served.payloads) << each.request;
        EXPECT_EQ(caller.player().value(), before) << each.request;
    }

    // What the request would have done is not done.
    caller.edit([](Role& role) { role.player().setDayTimeDine(1); });
    const Value before = caller.player().value();
    EXPECT_EQ(caller.refuse("CS_Eat", Value::table({{"type", 0}}), "Error").names,
              std::vector<std::string>{"SC_EatRet"});
    EXPECT_EQ(caller.player().value(), before);
    // The one meal is still there after the test's refusal, so the refusal didn't use it up.
    EXPECT_TRUE(caller.ask("CS_Eat", Value::table({{"type", 0}})).says("Ok"));

    // The logins, which the server serves itself: no one is signed in or out.
    Caller stranger(game);
    const Answer wrongLogin = stranger.signIn("ann", "guess");
    // The refused request carries the right password, the real failure a wrong one. Equal payloads
    // show that the forced refusal wins over valid credentials.
    EXPECT_EQ(stranger.refuse("Login", credentials("ann", "secret"), "LoginWrongPassword").payloads,
              wrongLogin.payloads);
    const Answer wrongReconnect = stranger.ask("CS_ReConnect", credentials("ann", "guess"));
    EXPECT_THAT(wrongReconnect.names, ElementsAre("SC_ReConnectRet", "OpResult"));
    EXPECT_EQ(stranger.refuse("CS_ReConnect", credentials("ann", "secret"), "LoginWrongPassword")
                  .payloads,
              wrongReconnect.payloads);
    EXPECT_THAT(caller.takePushes().names, IsEmpty());
    // The caller is still signed in, and its meal was the one eaten above.
    EXPECT_TRUE(caller.ask("CS_Eat", Value::table({{"type", 0}})).says("AlreadyClaimed"));
}

TEST_F(LocalServer, AReconnectBringsTheStaminaRegainedMeanwhile) {
    GameServer game(kNewcomers);
    {
        Caller caller(game);
        caller.enter("ann");
        // The block ends with the caller, so the time below passes while nobody is connected.
        caller.edit([](Role& role) { role.player().setStamina(0); });
    }
    // Two whole regain periods and 7 seconds: the role comes back with 2 stamina and 7 seconds
    // already counted towards the next point.
    clock.advance(2 * GameSet.StaminaResumeTime + 7);
    Caller caller(game);
    const Answer answer = caller.ask("CS_ReConnect", credentials("ann", "secret"));
    const PlayerView update(answer["UpdatePlrInfo"]);
    EXPECT_EQ(update.stamina(), 2);
    EXPECT_EQ(update.timeStamina(), 7);
    // The reconnect sends an update of the changed fields, not the full record that a login sends;
    // the lineup didn't change, so it is missing.
    EXPECT_FALSE(update.has(PlayerView::kLineupInfo));
    EXPECT_EQ(answer["SC_ReConnectRet"]["result"], Value(eopr::Ok));
}

TEST_F(LocalServer, TheDailyCountsStartAgainOnTheFirstRequestOfADay) {
    GameServer game(kVeterans);
    Caller caller(game);
    caller.enter("ann");
    caller.edit([](Role& role) {
        role.player().setGoodMoneyTimes(2);
        role.player().setStamina(0);
    });
    caller.takePushes();

    clock.advance(60);
    // An empty save serves as a neutral request: what changes in the player comes from the passing
    // of time, not from the request.
    caller.ask("CS_SaveNovice", Value::table());
    EXPECT_EQ(caller.player().goodMoneyTimes(), 2) << "the same day";

    clock.advance(24 * 60 * 60);
    // The reset travels with the answer to the first request of the new day, so a client needn't
    // ask for it.
    const PlayerView update(caller.ask("CS_SaveNovice", Value::table())["UpdatePlrInfo"]);
    EXPECT_EQ(update.goodMoneyTimes(), 0);
    EXPECT_GT(update.stamina(), 0);
}

TEST_F(LocalServer, HasSavedAChangeByTheTimeItIsPushed) {
    server::ServerOptions options = kNewcomers;
    // The process id keeps test runs on the same machine out of each other's data.
    options.dataDirectory = testing::TempDir() + "moonquill-server-" + std::to_string(getpid());
    {
        GameServer running(options);
        Caller caller(running);
        caller.enter("ann");
        caller.edit([](Role& role) { role.player().setMoney(4242); });

        // The first server has had no chance to shut down.
        GameServer restarted(options);
        // Both servers are open at this point, so the second can know the new amount only from
        // what the first has already written.
        EXPECT_EQ(PlayerView(Caller(restarted).signIn("ann")["SyncPlrInfo"]).money(), 4242);
    }
    // Read after both servers are closed. The password that the caller signed in with must not
    // appear in the file as plain text.
    const auto file = platform::files::readFile(options.dataDirectory + "/server.db");
    EXPECT_THAT(file.value(), testing::Not(testing::HasSubstr("secret")));
    std::filesystem::remove_all(options.dataDirectory);
}

TEST_F(LocalServer, EveryBotHasALineupAndANameOfItsOwn) {
    GameServer game(kNewcomers);
    Caller caller(game);
    caller.enter("ann");
    caller.edit([](Role& role) {
        for (const int id : role.world().botIds()) {
            Role& bot = role.world().role(id);
            EXPECT_FALSE(bot.lineup().empty()) << id;
            // A lookup by name must lead back to the same object. If two bots shared a name, one
            // of them would find the other here.
            EXPECT_EQ(role.world().findRole(bot.player().name()), &bot) << id;
        }
    });
}

} // namespace
} // namespace qz::test
