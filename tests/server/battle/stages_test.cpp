/*
 * Fights campaign stages by request and checks the prizes, the stored records, the order of the
 * messages and the refusals. Tests put the player's progress into a known state with openStage,
 * send a fight with fightStage, and read the result from the answer's messages or from the
 * player's state on the server. The last test plays whole chapters with stages picked by the same
 * rules functions that read the stored records.
 */
#include "base/time_mgr.h"
#include "rules/campaign.h"
#include "rules/records/battle_report.h"
#include "settings/scene_tables.h"
#include "support/server_fixture.h"

namespace qz::server {
namespace {

using test::Answer;
using test::Caller;
using Stages = test::ServerTest;

constexpr int kFirstStage = 10101;
constexpr int kFirstBoss = 10104;

Answer fightStage(Caller& caller, int id) {
    return caller.ask("StartBattle", Value::table({{"id", id}, {"type", CombatType::Duplicate}}));
}

/// The stages before this one are won, and no others.
void openStage(Caller& caller, int id) {
    caller.edit([id](Role& role) {
        // Dropping the existing records makes the next win on the stage a first pass, even for a
        // veteran.
        role.player().scene().clear();
        for (const auto& [earlier, stage] : settings::Raid)
            if (kFirstStage <= earlier && earlier < id)
                role.player().scene().at(stage.sceneId).at(earlier).setAssess(2);
    });
}

/// How many updates carry the stage records before the report; -1 when one follows it.
int scenesBeforeReport(const Answer& answer) {
    int count = 0;
    bool reported = false;
    for (std::size_t index = 0; index < answer.names.size(); ++index) {
        // Set before the name is compared below, so a record that arrives after the report turns
        // the count to -1. An update with the scene followed by the report gives 1.
        reported = reported || answer.names[index] == "SyncBattleReport";
        if (answer.names[index] == "UpdatePlrInfo" && answer.payloads[index].has("scene"))
            count = reported ? -1 : count + 1;
    }
    return reported ? count : -1;
}

TEST_F(Stages, AWinPaysWhatItsReportSaysAndTheFirstsOnce) {
    GameServer game(kVeterans);
    Caller caller(game);
    caller.enter("ann");
    openStage(caller, kFirstBoss);
    const PlayerView before = caller.player();

    const Answer first = fightStage(caller, kFirstBoss);
    const auto money = [&](const char* name) { return PrizeView(first[name]).money(); };
    // The gain must be the sum of three prizes: the one in the report, the chapter's first pass
    // and the stage's first three stars.
    EXPECT_EQ(caller.player().money() - before.money(),
              BattleReportView(first["SyncBattleReport"]).prize().money() +
                  money("SC_BattleFirstPassPrize") + money("SC_BattleFirstThreePrize"));
    EXPECT_EQ(money("SC_BattleFirstPassPrize"), settings::Scene.at(1).prize.money);
    EXPECT_EQ(money("SC_BattleFirstThreePrize"), settings::Raid.at(kFirstBoss).threePrize.money);
    EXPECT_EQ(caller.player().stamina(), before.stamina() - 2);
    EXPECT_EQ(scenesBeforeReport(first), 1);

    const Answer again = fightStage(caller, kFirstBoss);
    // With the report as the last message, no prize for a first win can have followed it.
    EXPECT_EQ(again.names.back(), "SyncBattleReport");
    EXPECT_EQ(scenesBeforeReport(again), 1);
}

TEST_F(Stages, ALossIsRecordedBeforeItsReportButSpoilsNoWin) {
    GameServer game(kNewcomers);
    Caller caller(game);
    caller.enter("ann");
    openStage(caller, 10806);

    const Answer lost = fightStage(caller, 10806);
    EXPECT_EQ(lost.names, (std::vector<std::string>{"UpdatePlrInfo", "SyncBattleReport"}));
    EXPECT_EQ(scenesBeforeReport(lost), 1);
    // Grades from 4 up are losses, while openStage writes 2, a win.
    EXPECT_GE(PlayerView(lost["UpdatePlrInfo"]).scene().at(8).at(10806).assess(), 4);

    // Stage 10805 was already recorded as won with 2, and the lost fight must leave that grade
    // alone.
    const Answer again = fightStage(caller, 10805);
    EXPECT_FALSE(BattleReportView(again["SyncBattleReport"]).win());
    EXPECT_EQ(PlayerView(again["UpdatePlrInfo"]).scene().at(8).at(10805).assess(), 2);
}

TEST_F(Stages, AReportNamesPositionsByTheirNumbers) {
    GameServer game(kVeterans);
    Caller caller(game);
    caller.enter("ann");
    // Leaves heroes at 2 and 5 only, so a report that numbered them 1 and 2 would fail.
    caller.edit([](Role& role) {
        for (const int position : {1, 3, 4, 6})
            role.player().lineupInfo().erase(position);
    });
    const BattleReportView report(fightStage(caller, kFirstStage)["SyncBattleReport"]);
    EXPECT_EQ(report.speed().keys(), (std::vector<int>{2, 5}));
    EXPECT_EQ(report.expInfo().keys(), (std::vector<int>{2, 5}));
    std::vector<int> stagePositions;
    for (const auto& [position, monster] : settings::Raid.at(kFirstStage).monster)
        stagePositions.push_back(position);
    EXPECT_EQ(report.enemy().keys(), stagePositions);
    for (const WaveView& wave : report.waves().all())
        for (const BoutView& bout : wave.all())
            for (const ActionGroupView& group : bout.all())
                for (const BattleActionView& action : group.all())
                    for (const int target : action.targets().keys())
                        EXPECT_TRUE(target >= 1 && target <= kBattleSlots) << target;
}

TEST_F(Stages, ANewLevelWaitsForTheResultScreen) {
    GameServer game(kNewcomers);
    Caller caller(game);
    caller.enter("ann");
    // The level is read from the server's state while the answer is checked for silence about it.
    // The fight that reaches level 2 is checked too, since its answer is tested before the loop
    // ends.
    while (caller.player().lv() == 1)
        ASSERT_FALSE(fightStage(caller, kFirstStage)["UpdatePlrInfo"].has("lv"));
    EXPECT_EQ(PlayerView(caller.ask("CS_GetPlrLvExp")["UpdatePlrInfo"]).lv(), 2);
}

TEST_F(Stages, RefusalsCostNothing) {
    GameServer game(kVeterans);
    Caller caller(game);
    caller.enter("ann");
    caller.edit([](Role& role) { role.player().scene().clear(); });
    // Compares the whole player state before and after, and allows no message besides the refusal
    // itself.
    const auto expectRefusal = [&](int id, const char* result, const char* as = "SC_BattleRet") {
        const Value before = caller.player().value();
        const Answer answer = fightStage(caller, id);
        EXPECT_TRUE(answer.says(result)) << id << " " << result;
        EXPECT_EQ(answer.names, std::vector<std::string>{as});
        EXPECT_EQ(caller.player().value(), before);
    };
    expectRefusal(7, "BadRequest");
    // All records were cleared, so the second stage and the next chapter are both shut.
    for (const int closed : {1000, kFirstStage + 1, 10201})
        expectRefusal(closed, "RaidLocked");

    openStage(caller, kFirstBoss);
    // The limit counts fights per day: it is used up here, and the stage opens again after the
    // clock has moved 24 hours.
    for (int attempt = 0; attempt < settings::Raid.at(kFirstBoss).limitTimes; ++attempt)
        fightStage(caller, kFirstBoss);
    expectRefusal(kFirstBoss, "LimitReached");
    clock.advance(24 * time_mgr::kHour);
    EXPECT_TRUE(fightStage(caller, kFirstBoss)["SyncBattleReport"].isTable());

    caller.edit([](Role& role) { role.player().setStamina(0); });
    // The first stage was opened above, so the stamina is the only thing in the way.
    expectRefusal(kFirstStage, "NotEnoughStamina");
    caller.edit([](Role& role) { role.player().lineupInfo().clear(); });
    // The stamina is still 0 here, so this also shows that an empty lineup is reported ahead of
    // missing stamina.
    expectRefusal(kFirstStage, "BattleNoPlayer", "OpResult");
}

/// Fights the stages that the client would draw, and does nothing else. Returns the losses.
int playThrough(Caller& caller, int lastChapter) {
    int losses = 0;
    for (;;) {
        const PlayerView self = caller.player();
        // The front chapter is worked out afresh from the stored records each round, so the loop
        // ends once it lies beyond lastChapter.
        const int front = common_fun::getBattleSpeed(self.scene().value()).value();
        if (front > lastChapter)
            return losses;
        const int id = common_fun::getRandomRaidId(self.id(), self.scene().value(), front).value();
        const BattleReportView report(fightStage(caller, id)["SyncBattleReport"]);
        // An ASSERT cannot be used in a function that returns a value, and going on after a
        // refusal could repeat the same request forever.
        if (!report)
            throw std::runtime_error("Stage " + std::to_string(id) + " was refused");
        // Hands the grade back to the rules that pick the next stage, as they run in this process
        // and not in a client.
        common_fun::setRaidRate(self.id(), id, report.assess());
        losses += !report.win();
    }
}

TEST_F(Stages, TheStartingHeroesWinTheFirstChapters) {
    GameServer game(kNewcomers);
    for (const char* name : {"ann", "bob", "cy", "di", "ed"}) {
        Caller caller(game);
        caller.enter(name);
        EXPECT_EQ(playThrough(caller, 2), 0) << name;
        // The first call has already finished chapters 1 and 2, so these losses come from chapters
        // 3 and 4 alone.
        EXPECT_LE(playThrough(caller, 4), 15) << name;
    }
}

} // namespace
} // namespace qz::server
