/*
 * Turns presses of a key into timed acceleration samples that swing sideways.
 */
#include "platform/shake_key.h"

#include <algorithm>

namespace qz::platform {
namespace {

constexpr int kJoltsOfOnePress = 4;
constexpr double kSecondsBetweenJolts = 0.06;

} // namespace

void ShakeKey::press() {
    mHeld = true;
    mJoltsOwed = kJoltsOfOnePress;
}

std::optional<AccelerationEvent> ShakeKey::poll(double now) {
    if (!isShaking() || now < mNextJolt)
        return std::nullopt;
    // A tap still pays out four jolts, over at least 0.18 seconds.
    mJoltsOwed = std::max(0, mJoltsOwed - 1);
    mNextJolt = now + kSecondsBetweenJolts;
    mSide = -mSide;
    return AccelerationEvent{mSide, -1, 0};
}

} // namespace qz::platform
