/*
 * Checks sweeps of won stages and the star boxes of the campaign. Each test starts from the state
 * that enter sets up, and sweep sends the request. The order of the steps matters, since stamina,
 * a running sweep and a claimed box all affect the next answer.
 */
#include "support/server_fixture.h"

namespace qz::test {
namespace {

constexpr int kCommonStage = 10101;
constexpr int kEliteStage = 10103;
constexpr int kBossStage = 10104;

class CampaignRules : public ServerTest {
protected:
    /// A veteran without VIP who has three stars on the first chapter's stages but the boss.
    static void enter(Caller& caller) {
        caller.enter("ann");
        caller.edit([](server::Role& role) {
            role.player().setVip(0);
            // The veteran's own records would already satisfy the conditions under test.
            role.player().scene().clear();
            for (int stage = kCommonStage; stage < kBossStage; ++stage)
                role.player().scene().at(1).at(stage).setAssess(1);
        });
    }

    // The count is a double so that a test can send a fraction such as 1.5.
    static Answer sweep(Caller& caller, int stage, double count) {
        return caller.ask("CS_BeginRaids", Value::table({{"id", stage}, {"count", count}}));
    }
};

TEST_F(CampaignRules, ASweepNeedsAWonEliteAndGoesAsFarAsTheStamina) {
    server::GameServer game(kVeterans);
    Caller ann(game);
    enter(ann);
    // The common stage is won but not elite, and the boss has not been won, so both are refused.
    EXPECT_TRUE(sweep(ann, kCommonStage, 1).says("SwipeNoRaid"));
    EXPECT_TRUE(sweep(ann, kBossStage, 1).says("SwipeNoRaid"));
    EXPECT_TRUE(sweep(ann, kEliteStage, 1.5).says("BadRequest"));

    ann.edit([](server::Role& role) { role.player().setStamina(3); });
    // Fifty are asked for, but 3 stamina pay for 3.
    EXPECT_EQ(sweep(ann, kEliteStage, 50)["SC_BeginRaids"]["count"], Value(3));
    EXPECT_TRUE(sweep(ann, kEliteStage, 1).says("SwipeRunning"));

    clock.advance(61);
    EXPECT_EQ(ann.ask("CS_CompletedImmediately")["SC_CompletedImmediately"]["rmb"], Value(2));
    // The refusal is no longer SwipeRunning, so completing ended the sweep, and its stamina is
    // spent.
    EXPECT_TRUE(sweep(ann, kEliteStage, 1).says("NotEnoughStamina"));
}

TEST_F(CampaignRules, AStarBoxIsGivenOnceAndOnlyForEnoughStars) {
    server::GameServer game(kVeterans);
    Caller ann(game);
    enter(ann);
    const Value firstBox = Value::table({{"exploreId", 1}, {"idx", 1}});
    EXPECT_TRUE(ann.ask("CS_GetStarPrize", firstBox).says("NotEnoughStar"));

    ann.edit([](server::Role& role) {
        // Nine stars from the first chapter were too few; these three stages raise the total to
        // 18.
        for (const int stage : {10201, 10202, 10203})
            role.player().scene().at(2).at(stage).setAssess(1);
    });
    EXPECT_TRUE(ann.ask("CS_GetStarPrize", firstBox).says("Ok"));
    EXPECT_TRUE(ann.ask("CS_GetStarPrize", firstBox).says("AlreadyClaimed"));
}

} // namespace
} // namespace qz::test
