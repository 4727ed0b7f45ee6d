/*
 * Polls a shake key sixty times a second and counts the samples whose x lies at least 0.8 from the
 * one before.
 */
#include "platform/shake_key.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace qz::platform {
namespace {

int joltsOfAPress(double heldSeconds) {
    ShakeKey key;
    key.press();
    int jolts = 0;
    double lastX = 0;
    // Runs a second past the release, so that the rest of the shake is counted too.
    for (double now = 0; now < heldSeconds + 1; now += 1.0 / 60) {
        if (now >= heldSeconds)
            key.release();
        if (const auto sample = key.poll(now))
            jolts += std::abs(sample->x - std::exchange(lastX, sample->x)) >= 0.8;
    }
    return jolts;
}

TEST(ShakeKey, ATapIsAWholeShakeAndHoldingEarnsTheMoneyTreesBestGrade) {
    EXPECT_EQ(joltsOfAPress(0), 4);
    EXPECT_GT(joltsOfAPress(2), 20);
}

} // namespace
} // namespace qz::platform
