/*
 * Drives two signed-in players through a game server and checks ranked fights, timed rewards and
 * the capture of one player by the other. Requests go out through a Caller and come back as an
 * Answer, while the other player's side of the same event is read from takePushes. Time passes
 * when a test moves the clock, so the order of requests and advances decides the results.
 */
#include "base/time_mgr.h"
#include "support/server_fixture.h"

namespace qz::test {
namespace {

/// Two veterans, of whom Ann is by far the stronger.
class Rivals : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        game.emplace(kVeterans);
        ann.emplace(*game).enter("ann");
        bob.emplace(*game).enter("bob");
        // With bob's whole lineup at level 1, the tests can count on ann winning, whichever of the
        // two starts the fight.
        bob->edit([](server::Role& role) {
            for (const auto& [position, card] : role.lineup())
                card.setLv(1);
        });
    }

    void TearDown() override {
        // Both callers were built on *game, so they are destroyed before it.
        ann.reset();
        bob.reset();
        game.reset();
        ServerTest::TearDown();
    }

    static Answer challenge(Caller& caller, int rank) {
        return caller.ask("StartBattle", Value::table({{"id", rank}, {"type", CombatType::Pvp}}));
    }

    static Value idx(int number) { return Value::table({{"idx", number}}); }

    std::optional<server::GameServer> game;
    std::optional<Caller> ann;
    std::optional<Caller> bob;
};

TEST_F(Rivals, AWinTakesTheRankAndTheLoserMayStrikeBackOnce) {
    // The later ranks rest on this one: bob enters first and holds 51, which is the place that ann
    // then attacks.
    ASSERT_EQ(bob->ask("CS_EnterMatch")["SC_SyncMatchInfo"]["rank"], Value(51));
    ann->ask("CS_EnterMatch");
    EXPECT_TRUE(challenge(*ann, 1).says("ArenaRankChanged"));

    // The win gives ann 51 and moves bob down to 52. His revenge is a loss and leaves him on 52,
    // yet it uses up the mail: a second try gets MailAvenged.
    EXPECT_EQ(challenge(*ann, 51)["SC_SyncMatchInfo"]["rank"], Value(51));
    const Answer news = bob->takePushes();
    EXPECT_EQ(news["SC_SyncMatchInfo"]["rank"], Value(52));
    const Value mail = news["SC_SyncMailOp"][FriendType::Add];
    EXPECT_EQ(mail["plrId"], Value(ann->player().id()));

    const Answer revenge = bob->ask("CS_DealMail", mail["id"]);
    EXPECT_EQ(revenge["SC_MatchPlayerRet"]["isWin"], Value(false));
    EXPECT_EQ(revenge["SC_SyncMatchInfo"]["rank"], Value(52));
    EXPECT_TRUE(bob->ask("CS_DealMail", mail["id"]).says("MailAvenged"));
}

TEST_F(Rivals, RewardsAreGivenOnceAndOnlyWhenEarned) {
    ann->ask("CS_EnterMatch");
    EXPECT_TRUE(ann->ask("CS_GetMatchPrize", idx(1)).says("ConditionNotMet"));
    EXPECT_TRUE(ann->ask("CS_GetMatchPrize", idx(5)).says("Ok"));
    EXPECT_TRUE(ann->ask("CS_GetMatchPrize", idx(5)).says("AlreadyClaimed"));
    EXPECT_TRUE(ann->ask("CS_GetRankPrize").says("Ok"));
    EXPECT_TRUE(ann->ask("CS_GetRankPrize").says("NotReady"));
    // The second claim came too early; twelve hours later the prize can be had again.
    clock.advance(12 * time_mgr::kHour);
    const Answer evening = ann->ask("CS_GetRankPrize");
    EXPECT_TRUE(evening.says("Ok"));
    EXPECT_EQ(evening["SC_SyncMatchInfo"]["point"], Value(2500 + 24 * 10));
}

TEST_F(Rivals, ASlaveIsLootedByTheHourAndGoesFreeInTime) {
    EXPECT_TRUE(ann->ask("CS_GetSlave").says("SlaveSlotFull"));
    ann->ask("CS_OpenSlaveSlot", idx(1));
    EXPECT_TRUE(ann->ask("CS_SlaveFight").says("NoOpponent"));

    const Value bobId = bob->player().id();
    // Plants bob as the opponent in the server's own record, because without one CS_SlaveFight
    // answers NoOpponent.
    ann->edit([&](server::Role& role) { role.memory("slaves").set("opponent", bobId); });
    EXPECT_EQ(ann->ask("CS_SlaveFight")["SC_UpdateSlaveInfo"][1]["playerId"], bobId);
    EXPECT_EQ(bob->takePushes()["SC_UpdateSlaveFriendInfo"][bobId]["ownerId"],
              Value(ann->player().id()));
    EXPECT_EQ(bob->ask("CS_SlaveResist")["SyncBattleReport"]["win"], Value(false));

    EXPECT_TRUE(ann->ask("CS_LootMoney", idx(1)).says("NotReady"));
    clock.advance(time_mgr::kHour);
    EXPECT_TRUE(ann->ask("CS_LootMoney", idx(1)).says("Ok"));
    EXPECT_TRUE(ann->ask("CS_LootMoney", idx(1)).says("NotReady"));

    // With the hour already waited this makes eight since the capture, by which time ann's slot 1
    // and bob's entry are both empty tables.
    clock.advance(7 * time_mgr::kHour);
    EXPECT_EQ(ann->ask("CS_GetSlaveInfo")["SC_SycnSlaveInfo"][1], Value::table());
    EXPECT_EQ(bob->takePushes()["SC_UpdateSlaveFriendInfo"][bobId], Value::table());
}

} // namespace
} // namespace qz::test
