/*
 * Raises a level from 0 to 100 percent by the wall clock, and empties it when the player claims
 * the prize or the full ball has waited too long. Level, step length and time of the last change
 * lie in module state, from which a new object draws at once. process() drives the filling, while
 * onRelease() sends the claim; both end in empty(), which also chooses how long the next filling
 * takes.
 */
#include "screens/shell/home_water_ball.h"

#include "base/import.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rules/global.h"

namespace qz {
namespace {

using engine::Vec2;

constexpr int kFull = 100;
constexpr int kLeastFillMinutes = 10;
constexpr int kMostFillMinutes = 20;
constexpr int kGlowZ = 2;
constexpr Vec2 kBallOffset{-60, -58};
constexpr Vec2 kGlowOffset{0, 5};
constexpr engine::Rect rectButten{262, 422, 116, 116};

// Ten minutes give 6 seconds for each percent, twenty give 12.
double secondsPerStep(int fillMinutes) {
    return fillMinutes * 60.0 / kFull;
}

struct State {
    /// In percent.
    int water = 0;
    double sectime = secondsPerStep(kLeastFillMinutes);
    /// When the level last changed, by the wall clock.
    std::int64_t nexttime = 0;
};

const Module<State> ball("interface.ui.home_water_ball");

common_fun::MaskBar& addWater(engine::Node& parent) {
    auto waves = engine::make<engine::Animation>("images/effect/zhuti_water_02/zhuti_water_02.sam");
    waves->play(common_fun::kEffectSection, engine::Animation::Playback::Loop);
    return common_fun::getMaskBar("loadui/ui/shui.png", std::move(waves),
                                  common_fun::MaskBar::Direction::Vertical, parent);
}

} // namespace

HomeWaterBall::HomeWaterBall(engine::Node& main, Vec2 centre)
    : mBall(addWater(main)),
      mFullGlow(common_fun::addLoopingEffect(main, "images/effect/zhuti_02/zhuti_02.sam",
                                             centre + kGlowOffset, kGlowZ)),
      mClickWater(main.adopt(common_fun::getFlashAnim("images/effect/zhuti_03/zhuti_03.sam", false),
                             zorder::EffectLayer3)) {
    mBall.setPosition(centre + kBallOffset);
    mBall.setSchedule(ball->water);
    mFullGlow.setVisible(false);
    mClickWater.setPosition(centre + kGlowOffset);
}

// One call raises the level by one step at most, however long the wait was, since setLevel()
// starts the wait anew.
void HomeWaterBall::process() {
    const auto waited = static_cast<double>(platform::clock::now() - ball->nexttime);
    const bool isFull = ball->water == kFull;
    mFullGlow.setVisible(isFull);
    if (!isFull && waited >= ball->sectime)
        setLevel(ball->water + 1);
    else if (isFull && waited >= global::MainPrize.WaitTime)
        empty();
}

void HomeWaterBall::onRelease(Vec2 startPos, Vec2 endPos) {
    // The points must be equal, so a touch that ended elsewhere than it began, as when the ring is
    // dragged, claims nothing.
    const bool isTapped = startPos == endPos && rectButten.contains(endPos);
    // Sending comes last in the condition, so no request goes out for a ball that is not full. If
    // sending fails, the ball stays full and can be tapped again.
    if (!isTapped || ball->water < kFull || !network_mgr::send("CS_MainPrize"))
        return;
    mFullGlow.setVisible(false);
    mClickWater.play(common_fun::kEffectSection);
    empty();
}

void HomeWaterBall::setLevel(int level) {
    ball->water = level;
    // Both waits in process(), for the next step and for the end of the full state, are measured
    // from here.
    ball->nexttime = platform::clock::now();
    mBall.setSchedule(level);
}

void HomeWaterBall::empty() {
    ball->sectime = secondsPerStep(platform::random::between(kLeastFillMinutes, kMostFillMinutes));
    setLevel(0);
}

} // namespace qz
