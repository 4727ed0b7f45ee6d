#pragma once

#include "engine/action.h"
#include "engine/animation.h"
#include "interface/controls/mask.h"

namespace qz {

/// The upright gauge of a skill's experience, whose fill rises at a steady pace.
class SkillExpBar : public Mask {
public:
    SkillExpBar();

    /// Fills from empty. A need of 0 counts as met.
    void show(int exp, int need);
    /// From what was shown last: to the top once for each level gained, then to the new share.
    void advance(int levelsGained, int exp, int need);

private:
    engine::Action glowAndRise(double height);

    engine::Animation& mFill;
    engine::Animation& mGlow;
    /// The height at which the fill ends, in points.
    double mHeight = 0;
};

} // namespace qz
