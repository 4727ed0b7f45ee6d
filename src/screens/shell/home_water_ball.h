#pragma once

#include "interface/common_fun_display.h"

namespace qz {

/// The ball in the middle of the ring. It fills with time, and a tap on the full ball claims a
/// prize. Its level belongs to the module, and so outlives the screen.
class HomeWaterBall {
public:
    HomeWaterBall(engine::Node& main, engine::Vec2 centre);

    /// Each frame, in any state.
    void process();
    /// A touch of the home screen has ended; both points are on the screen.
    void onRelease(engine::Vec2 startPos, engine::Vec2 endPos);

    /// The hub lays it between the pieces around it, and floats it with them.
    engine::Node& water() const { return mBall; }

private:
    void setLevel(int level);
    void empty();

    common_fun::MaskBar& mBall;
    engine::Animation& mFullGlow;
    engine::Animation& mClickWater;
};

} // namespace qz
