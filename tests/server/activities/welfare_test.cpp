/*
 * Checks that daily bags, sign-in days, prize boxes and titles are granted once and on the right
 * terms. Each test builds its own server and logs callers in to it, and time passes only when the
 * clock is advanced. A caller's lifetime matters here, because some tests need a player who has
 * been online before and is now away.
 */
#include "base/time_mgr.h"
#include "server/world.h"
#include "support/server_fixture.h"

namespace qz {
namespace {

using WelfareRules = test::ServerTest;

Value id(int number) {
    return Value::table({{"id", number}});
}

TEST_F(WelfareRules, OnlyTodaysTimeOnlineEarnsTheDailyBag) {
    constexpr int kFiveMinuteBag = 101;
    server::GameServer game(kNewcomers);
    // This temporary caller is gone at the end of the statement, so the hour that follows is spent
    // offline and must not count towards the bag.
    test::Caller(game).enter("ann");
    clock.advance(time_mgr::kHour);

    test::Caller ann(game);
    ann.enter("ann");
    for (int day = 1; day <= 2; ++day) {
        EXPECT_TRUE(ann.ask("CS_GetWealBag", id(kFiveMinuteBag)).says("WealValueErr"));
        clock.advance(5 * time_mgr::kMinute);
        EXPECT_TRUE(ann.ask("CS_GetWealBag", id(kFiveMinuteBag)).says("Ok"));
        EXPECT_TRUE(ann.ask("CS_GetWealBag", id(kFiveMinuteBag)).says("WealReGet"));
        EXPECT_EQ(ann.player().wealInfo().day(), day);
        // The player stays logged in through this day, yet the next round starts with a refusal:
        // time online before the new day does not carry over.
        clock.advance(time_mgr::kDay);
    }
}

TEST_F(WelfareRules, NoDayOrBoxPaysTwice) {
    server::GameServer game(kVeterans);
    test::Caller ann(game);
    ann.enter("ann");
    const auto makeUp = [&](int days) {
        return ann.ask("CS_SignAdd", Value::table({{"num", days}}));
    };

    ann.ask("CS_SignDay");
    EXPECT_TRUE(ann.ask("CS_SignDay").says("AlreadyClaimed"));
    EXPECT_TRUE(ann.ask("CS_SignPrize", id(1)).says("ConditionNotMet"));
    // A request for too many days is refused whole, not cut down: the 11 days asked for next are
    // still available, and they use up the limit.
    EXPECT_TRUE(makeUp(12).says("LimitReached"));
    EXPECT_TRUE(makeUp(11).says("Ok"));
    EXPECT_TRUE(makeUp(1).says("LimitReached"));
    EXPECT_TRUE(ann.ask("CS_SignPrize", id(2)).says("Ok"));
    EXPECT_TRUE(ann.ask("CS_SignPrize", id(2)).says("AlreadyClaimed"));
}

TEST_F(WelfareRules, ATitleEarnedWhileAwayIsReportedAtLoginAndKept) {
    constexpr int kWormHoleTitle = 9;
    server::GameServer game(kNewcomers);
    int annId = 0;
    {
        test::Caller ann(game);
        EXPECT_FALSE(ann.enter("ann")["SC_TitleUpdate"].isTable());
        ann.edit([&](server::Role& role) { annId = role.id(); });
    }
    test::Caller bob(game);
    bob.enter("bob");
    // The change is made through another player's role while the title's owner has no caller, so
    // her next login has to report it.
    bob.edit([&](server::Role& role) { role.world().role(annId).player().setWormholes(5); });

    test::Caller ann(game);
    EXPECT_EQ(ann.enter("ann")["SC_TitleUpdate"]["changeIds"][1],
              Value::table({{"id", kWormHoleTitle}, {"lv", 2}}));
    // Losing the progress behind a title must not lower its level.
    ann.edit([](server::Role& role) { role.player().setWormholes(0); });
    EXPECT_EQ(ann.player().titleInfo().get(kWormHoleTitle), 2);
}

} // namespace
} // namespace qz
