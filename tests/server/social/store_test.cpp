/*
 * Checks shop prices, the search for the largest affordable count, purchase limits, VIP gifts and
 * card summons. The first three tests build a row and a buyer by hand and question shop::Offer
 * directly; the last two send requests to a running server. The fixture's clock decides which day
 * a purchase counts for.
 */
#include "rules/shop.h"
#include "support/server_fixture.h"

#include <limits>

namespace qz::test {
namespace {

using StoreRules = ServerTest;

TEST_F(StoreRules, PricesRiseWithTheDaysPurchases) {
    settings::ShopGiftRow row;
    row.id = 1;
    row.price = 50;
    row.limit = 5;
    row.rmb = {{1, 10}, {2, 20}, {3, 40}};
    const PlayerView buyer(Value::table());
    buyer.setRmb(109);
    shop::countPurchase(buyer.shopLimits().at(row.id), 1);

    const shop::Offer today(row, buyer);
    // One purchase is already counted, so the next is the day's second and costs 20. Three more
    // cost 20 + 40 + 50 = 110, as the fourth of the day has no entry in rmb and falls back to
    // price. With 109 in hand, two (60) fit and three do not.
    EXPECT_EQ(today.total(1), 20);
    EXPECT_EQ(today.total(3), 110);
    EXPECT_EQ(today.mostAffordableFrom(1), 2);
    // From a count that is too dear the search ends one below it, also where that is too dear.
    EXPECT_EQ(today.mostAffordableFrom(3), 2);
    EXPECT_EQ(today.mostAffordableFrom(4), 3);

    // A day later the count starts again, so the first price of 10 and the full limit of 5 are
    // back.
    clock.advance(86400);
    EXPECT_EQ(shop::Offer(row, buyer).total(1), 10);
    EXPECT_EQ(shop::Offer(row, buyer).cap(), 5);
}

// From an affordable count "max" reaches the largest within the cap; from one that is too dear it
// goes one below.
TEST_F(StoreRules, MaxSearchesFromTheCountInTheBox) {
    const PlayerView buyer(Value::table());
    buyer.setRmb(100);
    buyer.setMoney(1000);
    // A positive price is weighed against the 100 rmb and a negative one against the 1000 money:
    // at -500 two fit. A limit of 0 sets no limit of its own, but the search still stops at 99,
    // even at price 0. The result is 1 when not even one can be paid for, as with 101 from 1.
    const struct {
        int price, limit, from, most;
    } cases[] = {{30, 0, 1, 3},   {30, 0, 2, 3},  {30, 0, 3, 3},  {30, 0, 5, 4},
                 {30, 2, 1, 2},   {101, 0, 1, 1}, {101, 0, 3, 2}, {-500, 0, 1, 2},
                 {-500, 0, 4, 3}, {0, 0, 1, 99},  {0, 0, 7, 99},  {1, 0, 1, 99}};
    for (const auto& [price, limit, from, most] : cases) {
        settings::ShopGiftRow row;
        row.price = price;
        row.limit = limit;
        EXPECT_EQ(shop::Offer(row, buyer).mostAffordableFrom(from), most) << price << " " << from;
    }
}

// A day's count at the top of its range leaves a row without a limit as affordable as before.
TEST_F(StoreRules, MaxSearchesOnTopOfTheLargestCount) {
    settings::ShopGiftRow row;
    row.id = 1;
    row.price = 30;
    const PlayerView buyer(Value::table());
    buyer.setRmb(100);
    // Adding even one to this count would overflow an int. Three at 30 make 90 of the 100 rmb, so
    // the answer must still be 3.
    shop::countPurchase(buyer.shopLimits().at(row.id), std::numeric_limits<int>::max());
    EXPECT_EQ(shop::Offer(row, buyer).mostAffordableFrom(1), 3);
}

TEST_F(StoreRules, TheServerKeepsLimitsAndGivesVipGiftsOnce) {
    server::GameServer game(kVeterans);
    Caller ann(game);
    ann.enter("ann");
    const auto buy = [&](int num) {
        return ann.ask("CS_ShopBuy", Value::table({{"shopId", 1}, {"num", num}}));
    };
    EXPECT_TRUE(buy(0).says("BadRequest"));
    // The reply must not carry shopLimits, so the limit shows itself in the refusal of the next
    // buy.
    EXPECT_FALSE(buy(9)["UpdatePlrInfo"].has("shopLimits"));
    EXPECT_TRUE(buy(2).says("LimitReached"));

    const auto claim = [&](int lv) {
        return ann.ask("CS_ReceiveVipGift", Value::table({{"lv", lv}}));
    };
    EXPECT_TRUE(claim(7).says("VipTooLow"));
    EXPECT_EQ(claim(6)["SC_ReceiveVipGiftRet"]["lv"], Value(6));
    EXPECT_TRUE(claim(6).says("AlreadyClaimed"));
}

TEST_F(StoreRules, SummonsAreFreeThenGivenThenPaidAndEarnAGift) {
    server::GameServer game(kVeterans);
    Caller ann(game);
    ann.enter("ann");
    ann.edit([](server::Role& role) { role.player().summonInfo().setFriendTimes(2); });
    const PlayerView before = ann.player();
    for (int summon = 0; summon < 10; ++summon) {
        // The offer is read afresh before each summon, and the card received must occur in it
        // exactly once.
        const std::vector<Value> offer = ann.player().summonInfo().cards().value().values();
        const Answer answer = ann.ask("CS_SummonCard", Value::table({{"refresh", false}}));
        EXPECT_EQ(std::ranges::count(offer, answer["SC_SummonCardRet"]["got_card"]), 1);
    }
    // Of ten summons one is free and two use the friendTimes set above, which leaves seven at 200
    // each. The numbers in before must therefore stay as they were while the loop runs.
    EXPECT_EQ(ann.player().rmb(), before.rmb() - 7 * 200);
    EXPECT_EQ(ann.player().giveTimes(), before.giveTimes() + 1);
}

} // namespace
} // namespace qz::test
