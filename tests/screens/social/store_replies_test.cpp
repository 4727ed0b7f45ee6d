#include "base/time_mgr.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "rules/records/player.h"
#include "rules/shop.h"
#include "server/role.h"
#include "support/client_test.h"

#include <algorithm>

namespace qz::test {
namespace {

using StoreReplies = ClientTest;

const settings::ShopGiftRow& limitedEntry() {
    for (const auto& [id, row] : settings::ShopGifts)
        if (row.limit > 1)
            return row;
    throw std::runtime_error("the shop has no entry with a daily limit");
}

// The server counts a purchase at 23:59 and its reply is read after midnight: the purchase is
// yesterday's on both sides, and today's count starts empty.
TEST_F(StoreReplies, APurchaseCountsOnTheDayTheServerMadeIt) {
    play("include veteran");
    const settings::ShopGiftRow& entry = limitedEntry();
    const std::int64_t tomorrow = time_mgr::dayBeginTime(platform::clock::now()) + 86400;
    mGame.step(static_cast<double>(tomorrow - 60 - platform::clock::now()));
    wait(5);

    network_mgr::send("CS_ShopBuy", Value::table({{"shopId", entry.id}}));
    mGame.link().pump();
    ASSERT_TRUE(std::ranges::any_of(mGame.link().received, [](const driver::Message& message) {
        return message.name == "SC_ShopBuyRet";
    }));
    mGame.step(120);

    int serverTimes = -1;
    std::int64_t serverTm = 0;
    mGame.link().editRole([&](server::Role& role) {
        serverTimes = role.player().shopLimits().at(entry.id).times();
        serverTm = role.player().shopLimits().at(entry.id).tm();
    });
    const ShopLimitView limit = player().shopLimits().at(entry.id);
    EXPECT_EQ(limit.times(), serverTimes);
    EXPECT_EQ(limit.tm(), serverTm);
    EXPECT_EQ(shop::Offer(entry).cap(), entry.limit);

    // Counted on a day after the record's, a purchase begins that day's count.
    shop::countPurchase(limit, 2, tomorrow + 10);
    EXPECT_EQ(limit.times(), 2);
    EXPECT_EQ(limit.tm(), tomorrow + 10);
    EXPECT_EQ(shop::Offer(entry).cap(), entry.limit - 2);
    // One of the day before leaves it alone, and one of the same day adds to it.
    shop::countPurchase(limit, 1, tomorrow - 10);
    shop::countPurchase(limit, 1, tomorrow + 20);
    EXPECT_EQ(limit.times(), 3);
    EXPECT_EQ(limit.tm(), tomorrow + 10);
}

} // namespace
} // namespace qz::test
