#include "core/format.h"
#include "network/network_mgr.h"
#include "rules/records/player.h"
#include "settings/shop_tables.h"
#include "soak/records.h"
#include "support/client_test.h"

#include <gmock/gmock.h>
#include <utility>
#include <vector>

namespace qz::test {
namespace {

using SoakRecords = ClientTest;

/// Two entries of the shop with a daily limit.
std::pair<int, int> limitedEntries() {
    std::vector<int> ids;
    for (const auto& [id, row] : settings::ShopGifts)
        if (row.limit > 1)
            ids.push_back(id);
    if (ids.size() < 2)
        throw std::runtime_error("the shop has too few entries with a daily limit");
    return {ids[0], ids[1]};
}

// The server counts a purchase on one day and the client reads its reply days later, counting it
// toward that day: that is no difference. A count of the same day that differs still is one.
TEST_F(SoakRecords, APurchaseReadOnALaterDayIsNoDifference) {
    play("include veteran");
    const auto [lateId, otherId] = limitedEntries();
    network_mgr::send("CS_ShopBuy", Value::table({{"shopId", lateId}}));
    mGame.link().pump();
    mGame.step(8 * 86400);
    ASSERT_EQ(player().shopLimits().at(lateId).times(), 1);
    EXPECT_THAT(soak::differencesFromServer(mGame), testing::IsEmpty());

    network_mgr::send("CS_ShopBuy", Value::table({{"shopId", otherId}}));
    wait(1);
    const ShopLimitView counted = player().shopLimits().at(otherId);
    ASSERT_EQ(counted.times(), 1);
    counted.setTimes(2);
    EXPECT_THAT(soak::differencesFromServer(mGame),
                testing::ElementsAre("records.player.shopLimits." + std::to_string(otherId) +
                                     ".times\nis 2, but 1 on the server"));
}

// The server stamps a welfare bag with the time at which it grants it, the client with the time
// at which it reads the reply: a slow reply is no difference, a stamp earlier than the server's or
// later than the client's clock still is one.
TEST_F(SoakRecords, AWelfareBagReadLaterIsNoDifference) {
    play("include veteran");
    network_mgr::send("CS_GetWealBag", Value::table({{"id", 201}}));
    mGame.link().pump();
    mGame.step(3);
    const WideNumberMap claimed = player().wealInfo().get();
    ASSERT_TRUE(claimed.find(201));
    EXPECT_THAT(soak::differencesFromServer(mGame), testing::IsEmpty());

    const std::int64_t read = claimed.get(201);
    claimed.set(201, read - 4);
    EXPECT_THAT(soak::differencesFromServer(mGame),
                testing::ElementsAre(format("records.player.wealInfo.get.201\nis %d, but %d on "
                                            "the server",
                                            read - 4, read - 3)));
    for (const std::int64_t beyondTheClock : {read + 1, read * 1000}) {
        claimed.set(201, beyondTheClock);
        EXPECT_THAT(soak::differencesFromServer(mGame), testing::SizeIs(1)) << beyondTheClock;
    }
}

} // namespace
} // namespace qz::test
