/*
 * Runs the campaign rules on small tables written as text: which scene is the front, which worlds
 * are open, and how stages are drawn by weight. The fixture loads a default set of tables, and a
 * test may replace some of them before it loads again. Fight records are passed in by the test,
 * whereas the weights are kept per player and scene: drawing a stage creates them, and reported
 * results then shift them.
 */
#include "rules/campaign.h"

#include <gmock/gmock.h>

#include "platform/random.h"
#include "rules/global.h"
#include "support/table_fixture.h"

namespace qz::common_fun {
namespace {

using enum FightAssess;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPlayer = 7;

/// Scenes 1 and 2 in world 1 and scene 3 in world 2. The stages of scene n are n1, n2...; the last
/// is its boss.
class Campaign : public test::TableFixture {
protected:
    Campaign() {
        // A fixed seed repeats the same draws on each run, so the tolerances below cannot fail by
        // chance.
        platform::random::seed(1);
        // Rule 1 is an ordinary stage, 2 an elite one and 3 a boss. Stage 41 below names rule 9,
        // which has no row, for the test of broken tables.
        table("RaidRule", "loadRaidRule", "Id,IsEliteRaid,IsBossRaid\n1,,\n2,TRUE,\n3,,TRUE\n");
        table("Raid", "loadRaid",
              "Id,SceneId,Rule,Rate\n11,1,1,40\n12,1,2,30\n13,1,3,30\n21,2,1,10\n22,2,3,0\n"
              "31,3,3,1\n41,4,9,1\n");
        worlds("1,0,1,2\n2,1,3,\n");
        scenes("1,0,2,1,11,12,13\n2,1,3,1,21,22,\n3,2,3,2,31,,\n");
    }

    void worlds(const std::string& rows) {
        table("ExploreScene", "loadExploreScene", "Id,NeedExplore,Scene1,Scene2\n" + rows);
    }

    // Ends with the load, so a test that changes several tables calls this last.
    void scenes(const std::string& rows) {
        table("Scene", "loadScene",
              "Id,NeedScene,NextScene,BelongExplore,Raid1,Raid2,Raid3\n" + rows);
        ASSERT_TRUE(load());
    }

    // Files each fight under its scene, which is the stage id without its last digit: 13 goes
    // under 1.
    static Value record(std::initializer_list<std::pair<int, FightAssess>> fights) {
        Value fightInfo = Value::table();
        for (const auto& [raidId, assess] : fights)
            fightInfo.child(raidId / 10).child(raidId).set("assess", assess);
        return fightInfo;
    }

    // Empty as long as the player has no weights for scene 1; otherwise in the order of the
    // scene's stages.
    static std::vector<std::int64_t> weights() {
        std::vector<std::int64_t> rates;
        if (const SceneRate* scene = findSceneRate(kPlayer, 1)) {
            for (const SceneRate::Entry& entry : scene->raidRate)
                rates.push_back(entry.rate);
        }
        return rates;
    }

    static std::map<int, int> draws(const Value& fightInfo, int sceneId) {
        std::map<int, int> counts;
        for (int draw = 0; draw < 1000; ++draw)
            ++counts[getRandomRaidId(kPlayer, fightInfo, sceneId).value()];
        return counts;
    }
};

TEST_F(Campaign, OnlyABeatenBossMovesTheFront) {
    EXPECT_EQ(getBattleSpeed(nullptr), 1);
    EXPECT_EQ(getBattleSpeed(record({{11, WinA}, {12, WinA}, {13, LoseA}})), 1);
    EXPECT_EQ(getBattleSpeed(record({{13, WinC}})), 2);
    EXPECT_EQ(getBattleSpeed(record({{13, WinC}, {21, WinA}})), 2);
    // The boss of scene 3 is beaten too, but that scene names itself as the next, so the front
    // stays there.
    EXPECT_EQ(getBattleSpeed(record({{13, WinC}, {22, WinA}, {31, WinA}})), 3);
    EXPECT_EQ(getBattleSpeed(record({{13, WinC}, {91, WinA}})), 2) << "scene 9 has no row";
    EXPECT_EQ(mLog.errors(), 0);
}

TEST_F(Campaign, WorldsAndStars) {
    // World 1 holds scenes 1 and 2. Only boss 13 is beaten here, so the world is not passed and
    // world 2, which needs it, stays closed.
    const Value halfway = record({{11, WinA}, {12, LoseB}, {13, WinB}, {21, WinC}});
    EXPECT_THAT(getExploreInfo(halfway), ElementsAre(1));
    EXPECT_FALSE(isPassExploreInfo(halfway, 1));
    EXPECT_EQ(getStarNum(1, halfway), 6);
    EXPECT_EQ(getStarNum(9, halfway), 0);

    const Value through = record({{13, WinB}, {22, WinC}});
    EXPECT_THAT(getExploreInfo(through), ElementsAre(1, 2));
    EXPECT_TRUE(isPassExploreInfo(through, 1));
    EXPECT_FALSE(isPassExploreInfo(through, 2));
}

TEST_F(Campaign, WinsMoveWeightOnAndLossesMoveItBack) {
    ASSERT_EQ(global::RaidRandomRate.raidRandomRate[WinC], 50);
    // Nothing has been drawn yet, so there are no weights to shift and the report leaves none
    // behind.
    setRaidRate(kPlayer, 11, WinC);
    EXPECT_THAT(weights(), IsEmpty());

    getRandomRaidId(kPlayer, nullptr, 1);
    setRaidRate(kPlayer, 11, LoseA);
    EXPECT_THAT(weights(), ElementsAre(40, 30, 30));
    // Half of 40 moves on to stage 12, giving 20 and 50. The loss there sends its whole 50 back,
    // giving 70 and 0.
    setRaidRate(kPlayer, 11, WinC);
    EXPECT_THAT(weights(), ElementsAre(20, 50, 30));
    setRaidRate(kPlayer, 12, LoseC);
    EXPECT_THAT(weights(), ElementsAre(70, 0, 30));
    // A win on the last stage passes weight round to the first: 15 of 30, then 7 of 15 because the
    // half is rounded down. That makes 85 and 15, then 92 and 8, and the total stays 100.
    setRaidRate(kPlayer, 13, WinC);
    setRaidRate(kPlayer, 13, WinC);
    EXPECT_THAT(weights(), ElementsAre(92, 0, 8));
    EXPECT_EQ(findSceneRate(kPlayer + 1, 1), nullptr);
}

TEST_F(Campaign, AnEmptyRateCellWeighsWhatTheTableGives) {
    table("Raid", "loadRaid", "Id,SceneId,Rule,Rate\n11,1,1,40\n12,1,2,\n13,1,3,30\n");
    scenes("1,0,2,1,11,12,13\n");
    const std::map<int, int> counts = draws(nullptr, 1);
    EXPECT_THAT(weights(), ElementsAre(40, -1, 30));
    EXPECT_EQ(counts.count(12), 0u);
    // The empty cell counts as -1 in the sum too: half of 40 moves on, and -1 + 20 = 19.
    setRaidRate(kPlayer, 11, WinC);
    EXPECT_THAT(weights(), ElementsAre(20, 19, 30));
}

TEST_F(Campaign, TheFrontDrawsByReplayedWeightsAndOtherScenesUniformly) {
    // The replay goes by stage and not by the order given here: the win on 11 makes 20, 50, 30,
    // then the loss on 12 returns 50. The other way round it would end at 35, 35, 30.
    std::map<int, int> counts = draws(record({{12, LoseA}, {11, WinC}}), 1);
    EXPECT_THAT(weights(), ElementsAre(70, 0, 30));
    EXPECT_NEAR(counts[11], 700, 60);
    EXPECT_EQ(counts[12], 0);

    // With its boss beaten scene 1 is no longer the front, so stage 12 gets a third of the draws
    // despite its weight of 0.
    counts = draws(record({{13, WinA}}), 1);
    EXPECT_NEAR(counts[12], 333, 60);
}

TEST_F(Campaign, Sweeps) {
    EXPECT_EQ(getSwipeRmb(0), 0);
    EXPECT_EQ(getSwipeRmb(61), 2);
    // Only the elite stage 12 qualifies: 11 is won but ordinary, and the boss was lost.
    EXPECT_EQ(getSwipeId(record({{11, WinA}, {12, WinB}, {13, LoseA}}), 1), 12);
    EXPECT_EQ(getSwipeId(record({{11, WinA}}), 1), std::nullopt);
}

TEST_F(Campaign, BrokenTablesAndRecordsAreLoggedAndDrawNothing) {
    struct Case {
        std::string scenes;
        Value fightInfo;
        int sceneId;
        std::string error;
    };
    // The rows give scene, needed scene, next scene, world and stages, and cells left out at the
    // end are empty. In the circle, scenes 1 and 2 name each other as next and both bosses are
    // beaten, so the search for the front would not end.
    const Case cases[] = {
        {"1,5,1,1,11", nullptr, 1, "no starting scene"},
        {"1,0,1,1,11", nullptr, 9, "Scene has no row 9"},
        {"1,0,2,1,13", record({{13, WinA}}), 1, "Scene has no row 2"},
        {"1,0,1,1,11", record({{19, WinA}}), 1, "在Raid.csv里找不到19"},
        {"1,0,1,1,19", nullptr, 1, "在Raid.csv里找不到19"},
        {"4,0,4,1,41", record({{41, WinA}}), 4, "在RaidRule.csv里找不到9"},
        {"1,0,2,1,11\n2,1,1,1,21", record({{11, WinA}, {21, WinA}}), 1, "in a circle"},
        {"1,0,1,1", nullptr, 1, "total weight of 0"},
        {"2,0,2,1,22", nullptr, 2, "total weight of 0"},
        {"1,0,2,1,11\n2,1,2,1", nullptr, 2, "has no stages"},
    };
    for (const Case& broken : cases) {
        scenes(broken.scenes);
        // Cleared after loading, so that only errors from the draw are counted.
        mLog.clear();
        EXPECT_EQ(getRandomRaidId(kPlayer, broken.fightInfo, broken.sceneId), std::nullopt);
        EXPECT_EQ(mLog.errors(broken.error), 1) << broken.error;
    }
}

TEST_F(Campaign, AStrayReportOrACircleOfWorldsDoesNoHarm) {
    // Each world needs the other one, yet both must be listed and the search must end.
    worlds("1,2,1,\n2,1,1,\n");
    scenes("1,0,1,1,11,12");
    EXPECT_THAT(getExploreInfo(nullptr), ElementsAre(1, 2));

    getRandomRaidId(kPlayer, nullptr, 1);
    // Three reports that must not move weight: a stage without a row, one that scene 1 no longer
    // lists, and a result that is no grade.
    setRaidRate(kPlayer, 99, WinA);
    setRaidRate(kPlayer, 13, WinA);
    setRaidRate(kPlayer, 12, FightAssess{});
    EXPECT_THAT(weights(), ElementsAre(40, 30));
    EXPECT_EQ(mLog.errors(), 4);
}

} // namespace
} // namespace qz::common_fun
