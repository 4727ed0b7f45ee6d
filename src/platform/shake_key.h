#pragma once

#include "platform/input.h"

#include <optional>

namespace qz::platform {

/// Stands in for the accelerometer: while the key is held it swings the device from side to side.
/// The shortest press still makes a whole shake.
class ShakeKey {
public:
    void press();
    void release() { mHeld = false; }
    bool isShaking() const { return mHeld || mJoltsOwed > 0; }

    /// The sample that is due at `now`, in seconds, if there is one.
    std::optional<AccelerationEvent> poll(double now);

private:
    bool mHeld = false;
    int mJoltsOwed = 0;
    double mNextJolt = 0;
    double mSide = 1;
};

} // namespace qz::platform
