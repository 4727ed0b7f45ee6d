/*
 * Plays timed and limited activities through a logged-in veteran and checks the result text, the
 * charges and the stored state. The fixture builds the server, then a caller bound to it, and
 * requests go through ask as a name and a flat table. Tests move the clock forward instead of
 * waiting.
 */
#include "support/server_fixture.h"

namespace qz::test {
namespace {

class ActivityRules : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        mCaller.emplace(mGame.emplace(kVeterans));
        mCaller->enter("ann");
    }

    void TearDown() override {
        // The caller was built on the server inside mGame, so it has to go first.
        mCaller.reset();
        mGame.reset();
        ServerTest::TearDown();
    }

    Answer ask(std::string_view name, std::initializer_list<Value::Entry> fields) {
        return mCaller->ask(name, Value::table(fields));
    }

    // Draws until the event appears. The ASSERT leaves only this helper, so the calling test goes
    // on even if the energy ran out first.
    void crossUntil(WormholesType event) {
        mCaller->edit([](server::Role& role) { role.player().setEnergy(200); });
        while (mCaller->ask("CS_WormholesBegin")["SC_WormholesBeginRet"]["type"] != Value(event))
            ASSERT_GT(mCaller->player().energy(), 0);
    }

    std::optional<server::GameServer> mGame;
    std::optional<Caller> mCaller;
};

TEST_F(ActivityRules, MealsKeepTheirHoursAndReturnEachDay) {
    EXPECT_TRUE(ask("CS_Eat", {{"type", 1}}).says("NotReady"));
    EXPECT_TRUE(ask("CS_Eat", {{"type", 0}}).says("Ok"));
    EXPECT_TRUE(ask("CS_Eat", {{"type", 0}}).says("AlreadyClaimed"));
    // A whole day lands on the same hour, so type 0 is within its hours again and only the date
    // differs.
    clock.advance(24 * 3600);
    EXPECT_TRUE(ask("CS_Eat", {{"type", 0}}).says("Ok"));
}

TEST_F(ActivityRules, TheMoneyTreeChargesAndRunsOut) {
    mCaller->edit([](server::Role& role) { role.player().setVip(0); });
    const std::int64_t before = mCaller->player().rmb();
    // Twelve uses cost 110 together, and the thirteenth meets the limit for VIP 0.
    for (int use = 1; use <= 12; ++use)
        ASSERT_TRUE(ask("CS_UseLuckyCharm", {{"grade", 1}}).says("Ok")) << use;
    EXPECT_EQ(before - mCaller->player().rmb(), 110);
    EXPECT_TRUE(ask("CS_UseLuckyCharm", {{"grade", 1}}).says("LimitReached"));
}

TEST_F(ActivityRules, AnEventIsClaimedOnceAndOnlyAsDrawn) {
    crossUntil(WormholesType::Bonga);
    // Neither refusal uses up the drawn event, as the Ok after them proves. That Ok closes it, so
    // the last claim fails.
    EXPECT_TRUE(ask("CS_WormholesEnd", {{"type", 5}}).says("BadRequest"));
    EXPECT_TRUE(
        ask("CS_WormholesEnd", {{"type", 3}, {"assess", 3}, {"count", 999}}).says("BadRequest"));
    EXPECT_TRUE(ask("CS_WormholesEnd", {{"type", 3}, {"assess", 3}, {"count", 20}}).says("Ok"));
    EXPECT_TRUE(ask("CS_WormholesEnd", {{"type", 3}, {"assess", 1}}).says("BadRequest"));
}

TEST_F(ActivityRules, ListeningEndsWithItsTime) {
    const int hero = *mCaller->player().lineupInfo().find(1);
    ASSERT_TRUE(ask("CS_ChangeListenHero", {{"listenId", 1}, {"slotIndex", hero}}).says("Ok"));
    EXPECT_TRUE(
        ask("CS_ChangeListenHero", {{"listenId", 2}, {"slotIndex", hero}}).says("ItemInUse"));
    ask("CS_Listen", {{"listenId", 1}});
    clock.advance(5 * 3600);
    EXPECT_TRUE(ask("CS_Listen", {{"listenId", 1}}).says("ConditionNotMet"));
    // The session ran out unattended: after 18,000 seconds the site is idle and holds 180 * 30 =
    // 5400 experience.
    const ListenSiteView site = mCaller->player().listen().at(1);
    EXPECT_FALSE(site.isListen());
    EXPECT_EQ(site.getExp(), 180 * 30);
}

} // namespace
} // namespace qz::test
