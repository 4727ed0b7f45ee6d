/*
 * Draws a skill's experience as a looping effect that climbs behind a stencil of 13 by 210 points.
 * `show` starts the fill from the bottom, and `advance` goes on from the height that the last call
 * aimed at. That height is kept as a target, so it can be ahead of what is on screen during a
 * rise.
 */
#include "screens/items/skill_exp_bar.h"

#include <algorithm>
#include <cmath>

#include "interface/common_fun_display.h"

namespace qz {
namespace {

using namespace engine;

constexpr Vec2 kPosition{42, 213};
constexpr double ExpBarWidth = 13;
constexpr double ExpBarLen = 210;
/// Where the fill stands while the bar is empty.
constexpr Vec2 ExpBase{-20, -170};
/// The seconds of a rise over the whole bar.
constexpr double barTime = 2;

// 50 of 200 gives 52.5 points; more experience than needed stays at 210.
double heightOf(int exp, int need) {
    return need > 0 ? std::clamp(static_cast<double>(exp) / need, 0.0, 1.0) * ExpBarLen : ExpBarLen;
}

Action rise(double height) {
    // Time follows height, so 105 points take 1 second. The move is relative and rounded up to
    // whole points: 52.5 becomes 53.
    return moveBy(barTime * height / ExpBarLen, {0, std::ceil(height)});
}

} // namespace

SkillExpBar::SkillExpBar()
    : mFill(common_fun::addLoopingEffect(*this, "images/effect/jinengshengji_2/jinengshengji_2.sam",
                                         ExpBase)),
      mGlow(adopt(
          common_fun::getFlashAnim("images/effect/jinengshengji_3/jinengshengji_3.sam", false))) {
    setPosition(kPosition);
    setPolygonStencil({{{0, 0}, {ExpBarWidth, 0}, {ExpBarWidth, ExpBarLen}, {0, ExpBarLen}}});
    mFill.setName("exp_fill");
    mGlow.setPosition(ExpBarWidth / 2, ExpBarLen / 2);
}

void SkillExpBar::show(int exp, int need) {
    mHeight = heightOf(exp, need);
    mFill.stopAllActions();
    mFill.setPosition(ExpBase);
    mFill.run(rise(mHeight));
}

void SkillExpBar::advance(int levelsGained, int exp, int need) {
    // The rise of the last feeding may still be under way.
    mFill.stopAllActions();
    // Puts the fill where the stopped rise would have ended. The next moves are relative, so
    // starting from halfway would leave them all short.
    mFill.setY(ExpBase.y + std::ceil(mHeight));

    std::vector<Action> steps;
    for (int level = 0; level < levelsGained; ++level) {
        // From 105 points with one level gained, the fill rises 105 to the top, drops to the base,
        // then rises to the new share. `mHeight` runs ahead here while the steps are being built,
        // before they play.
        steps.push_back(sequence(glowAndRise(ExpBarLen - mHeight), place(ExpBase)));
        mHeight = 0;
    }
    const double height = heightOf(exp, need);
    steps.push_back(glowAndRise(height - mHeight));
    mHeight = height;
    mFill.run(sequence(std::move(steps)));
}

Action SkillExpBar::glowAndRise(double height) {
    return sequence(call([this] { mGlow.play(common_fun::kEffectSection); }), rise(height));
}

} // namespace qz
