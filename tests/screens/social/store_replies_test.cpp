#include "base/time_mgr.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "rules/records/player.h"
#include "rules/shop.h"
#include "screens/store/ui_shop_hotel.h"
#include "support/client_test.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qz::test {
namespace {

using StoreReplies = ClientTest;

const settings::ShopGiftRow& limitedEntry() {
    for (const auto& [id, row] : settings::ShopGifts)
        if (row.limit > 1)
            return row;
    throw std::runtime_error("the shop has no entry with a daily limit");
}

// The server counts a purchase at 23:59 and its reply is read after midnight: the purchase counts
// toward the day on which the reply is read, and so does one whose time lies before the record's.
TEST_F(StoreReplies, APurchaseCountsTowardTheDayItsReplyIsRead) {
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

    const ShopLimitView limit = player().shopLimits().at(entry.id);
    EXPECT_EQ(limit.times(), 1);
    EXPECT_TRUE(shop::isToday(limit.tm()));
    EXPECT_EQ(shop::Offer(entry).cap(), entry.limit - 1);

    network_mgr::recvMsg("SC_ShopBuyRet",
                         Value::table({{"shopId", entry.id}, {"num", 2}, {"tm", tomorrow - 30}}));
    EXPECT_EQ(limit.times(), 3);
    EXPECT_TRUE(shop::isToday(limit.tm()));
}

// A count at the top of its range stays there, and a purchase of a negative count takes nothing
// from it, so the day's limit still holds.
TEST_F(StoreReplies, APurchaseOnTopOfTheLargestCountKeepsTheLimit) {
    play("include veteran");
    const settings::ShopGiftRow& entry = limitedEntry();
    const ShopLimitView limit = player().shopLimits().at(entry.id);
    for (const auto& [times, num] :
         {std::pair{std::numeric_limits<int>::max(), 1}, std::pair{entry.limit, -1},
          std::pair{entry.limit, std::numeric_limits<int>::min()}}) {
        SCOPED_TRACE(num);
        limit.setTm(platform::clock::now());
        limit.setTimes(times);
        network_mgr::recvMsg(
            "SC_ShopBuyRet",
            Value::table({{"shopId", entry.id}, {"num", num}, {"tm", platform::clock::now()}}));
        EXPECT_EQ(limit.times(), times);
        EXPECT_TRUE(shop::Offer(entry).isSoldOut());
    }
}

TEST_F(StoreReplies, TheTavernKeepsBothNumbersOfADraw) {
    auto& tavern = layout_mgr::get<CUiShopHotel>();
    network_mgr::recvMsg("SC_SummonCardRet", Value::table({{"got_card", 0}, {"new_card", 7}}));
    EXPECT_EQ(tavern.newCard(), 7);
}

} // namespace
} // namespace qz::test
