/*
 * Plays the lottery, stamina potion and rename rules through a local server, as requests from a
 * signed-in caller. A test starts its own server, sends requests and checks the refusals, the
 * counts in the replies and the player's state afterwards. Days pass by advancing the fixture's
 * clock.
 */
#include "base/time_mgr.h"
#include "rules/global.h"
#include "support/server_fixture.h"

namespace qz {
namespace {

using HomeRules = test::ServerTest;

TEST_F(HomeRules, PicksGrowWithDaysInARowAndCannotBeOverdrawn) {
    server::GameServer game(kNewcomers);
    test::Caller ann(game);
    ann.enter("ann");
    const Value card = Value::table({{"id", 9}});
    // Each pair holds the days to skip and the picks then due. The next day adds a pick up to
    // three, so the fourth day in a row still gives 3; skipping two days breaks the run and gives
    // 1 again.
    for (const auto& [daysLater, picks] : {std::pair{0, 1}, {1, 2}, {1, 3}, {1, 3}, {2, 1}}) {
        clock.advance(static_cast<double>(daysLater * time_mgr::kDay));
        // The refused id costs no pick: the countdown below still starts at picks - 1.
        EXPECT_TRUE(ann.ask("CS_LoadLottery", Value::table({{"id", 10}})).says("BadRequest"));
        for (int left = picks - 1; left >= 0; --left)
            EXPECT_EQ(ann.ask("CS_LoadLottery", card)["SC_LoadLotteryRet"]["count"], Value(left));
        EXPECT_TRUE(ann.ask("CS_LoadLottery", card).says("LimitReached"));
    }
}

TEST_F(HomeRules, PotionsStopAtTheDailyCap) {
    server::GameServer game(kVeterans);
    test::Caller ann(game);
    ann.enter("ann");
    const Value potion = Value::table({{"type", ToolRegainAttrType::Stamina}});
    const PlayerView before = ann.player();
    const int cap = global::ItemVipUseTimes[ToolRegainAttrType::Stamina][before.vip()];
    for (int drunk = 0; drunk < cap; ++drunk)
        ann.ask("CS_UseItem", potion);
    EXPECT_TRUE(ann.ask("CS_UseItem", potion).says("LimitReached"));
    // The refused potion adds nothing, so the gain is cap doses exactly.
    EXPECT_EQ(ann.player().stamina(), before.stamina() + cap * GameSet.RegainStaminaCount);

    clock.advance(time_mgr::kDay);
    EXPECT_TRUE(ann.ask("CS_UseItem", potion).says("Ok"));
}

TEST_F(HomeRules, OnlyASuccessfulRenameUsesUpTheCard) {
    server::GameServer game(kNewcomers);
    test::Caller ann(game);
    test::Caller bob(game);
    ann.enter("ann");
    bob.enter("bob");
    const auto rename = [&](const char* name) {
        return ann.ask("CS_UseItem",
                       Value::table({{"type", ToolRegainAttrType::ChangeName}, {"name", name}}));
    };
    // One card, so the last refusal below shows that the second rename spent it and the refused
    // first one didn't.
    ann.edit([](server::Role& role) { role.give(GameSet.RegaimName); });

    const test::Answer taken = rename("bob");
    EXPECT_TRUE(taken.says("LoginPlayerReName"));
    EXPECT_EQ(taken["SC_UseItemRet"]["type"], Value(ToolRegainAttrType::ChangeName));
    EXPECT_TRUE(rename("星辰").says("Ok"));
    EXPECT_TRUE(rename("月影").says("NotEnoughItem"));
    EXPECT_EQ(ann.player().name(), "星辰");
}

} // namespace
} // namespace qz
