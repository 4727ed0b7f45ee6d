/*
 * Checks the wording of a friend's last visit at the edges of each unit.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "screens/social/player_rows.h"

namespace qz {
namespace {

TEST(LastSeen, NamesTheLargestWholeUnit) {
    const platform::clock::ManualClock clock;
    // Months have 30 days and years 360, so 359 days are still 11 months; a time in the future
    // reads as under an hour.
    const std::pair<double, const char*> hoursAgo[] = {
        {-5, "1小时内"},     {0.99, "1小时内"},  {1, "1小时前"}, {23.9, "23小时前"},
        {24, "1天前"},       {719, "29天前"},    {720, "1月前"}, {359 * 24, "11月前"},
        {360 * 24, "1年前"}, {800 * 24, "2年前"}};
    for (const auto& [hours, text] : hoursAgo)
        EXPECT_EQ(onTimeManage(0, platform::clock::now() - std::lround(hours * 3600)), text);
    EXPECT_EQ(onTimeManage(7, 7), "在线");
}

} // namespace
} // namespace qz
