#include <gmock/gmock.h>

#include "rules/global.h"

namespace qz::global {
namespace {

// The points and the daily reward of a rank follow two different rules for the open band.

TEST(ArenaBands, PointsTakeAnyNegativeMaxAsOpen) {
    const Numbered<RankPoints> bands{{{1, 10}, 30}, {{11, -1}, 20}, {{101, -5}, 5}};
    EXPECT_EQ(bandOf(bands, 0), nullptr);
    EXPECT_EQ(bandOf(bands, 10)->val, 30);
    EXPECT_EQ(bandOf(bands, 50)->val, 20);
    // Both open bands hold it, and the last one wins.
    EXPECT_EQ(bandOf(bands, 5000)->val, 5);
}

TEST(ArenaBands, DailyRewardsAreOpenOnlyWithMaxOfMinusOne) {
    const Numbered<RankReward> bands{{{1, 10}, {300}}, {{11, -1}, {200}}, {{101, -5}, {100}}};
    EXPECT_EQ(bandOf(bands, 0), nullptr);
    EXPECT_EQ(bandOf(bands, 10)->money, 300);
    // The band ending at -5 holds no rank at all.
    EXPECT_EQ(bandOf(bands, 5000)->money, 200);
    const Numbered<RankReward> closed{{{1, 10}, {300}}, {{11, -2}, {200}}};
    EXPECT_EQ(bandOf(closed, 50), nullptr);
}

} // namespace
} // namespace qz::global
