#include "engine/widgets/scroller.h"

#include <algorithm>
#include <cmath>

namespace qz::engine {
namespace {

constexpr double kFriction = 2.8;       // the share of its speed that a glide loses, per second
constexpr double kOverrunFriction = 28; // the same beyond an end
constexpr double kEasingRate = 14;      // how fast a goal is approached, per second
constexpr double kSpeedMemory = 0.04;   // seconds over which the finger's speed is averaged
constexpr double kOverrunResistance = 0.4;
constexpr float kRestingSpeed = 25;
constexpr float kCatchSpeed = 250;
constexpr float kTopSpeed = 4500;
constexpr float kArrivalDistance = 0.5f;
constexpr float kWheelStep = 90;

float holdWithin(float value, float limit) {
    return value > 0 ? std::min(value, limit) : 0;
}

} // namespace

Scroller::Scroller(Size size, Direction direction) : mDirection(direction) {
    setSize(size);
    setClipsToBounds(true);
    setTouchByDefault(true);
    setUpdating(true);
}

void Scroller::setDirection(Direction direction) {
    mDirection = direction;
    keepInRange();
}

Vec2 Scroller::alongAxes(Vec2 vector) const {
    return {mDirection == Direction::Vertical ? 0 : vector.x,
            mDirection == Direction::Horizontal ? 0 : vector.y};
}

Vec2 Scroller::maxOffset() const {
    const Size content = contentExtent();
    return alongAxes({std::max(0.0f, content.width - size().width),
                      std::max(0.0f, content.height - size().height)});
}

Vec2 Scroller::clamped(Vec2 offset) const {
    const Vec2 limit = maxOffset();
    return {holdWithin(offset.x, limit.x), holdWithin(offset.y, limit.y)};
}

void Scroller::moveTo(Vec2 offset) {
    mOffset = offset;
    onScrolled();
}

void Scroller::scrollTo(Vec2 offset) {
    mVelocity = {};
    mGoal.reset();
    moveTo(clamped(offset));
}

void Scroller::glideTo(Vec2 goal) {
    mVelocity = {};
    mGoal = clamped(goal);
}

void Scroller::keepInRange() {
    if (mGoal)
        mGoal = clamped(*mGoal);
    moveTo(clamped(mOffset));
}

void Scroller::onResized() {
    // The first size comes from the constructor, when there is no content to place yet.
    if (childCount() > 0)
        keepInRange();
}

bool Scroller::scrollsAlong(Vec2 movement) const {
    const bool sideways = std::abs(movement.x) > std::abs(movement.y);
    return mDirection != (sideways ? Direction::Vertical : Direction::Horizontal);
}

bool Scroller::catchGlide() {
    const bool fast = mVelocity.length() > kCatchSpeed;
    mVelocity = {};
    if (!mGoal && mOffset != clamped(mOffset))
        glideTo(mOffset);
    return fast;
}

void Scroller::drag(Vec2 movement) {
    mDragging = true;
    mGoal.reset();
    Vec2 step = alongAxes({-movement.x, movement.y});
    const Vec2 wanted = mOffset + step;
    const Vec2 allowed = clamped(wanted);
    if (wanted.x != allowed.x)
        step.x *= kOverrunResistance;
    if (wanted.y != allowed.y)
        step.y *= kOverrunResistance;
    mDraggedThisFrame += step;
    moveTo(mOffset + step);
}

void Scroller::endDrag() {
    mDragging = false;
    mDraggedThisFrame = {};
    const float speed = mVelocity.length();
    onFlung(speed > kTopSpeed ? mVelocity * (kTopSpeed / speed) : mVelocity);
}

void Scroller::onFlung(Vec2 velocity) {
    mVelocity = velocity;
    if (mOffset != clamped(mOffset))
        glideTo(mOffset);
}

void Scroller::wheel(float notches) {
    const float distance = notches * kWheelStep;
    const Vec2 step = mDirection == Direction::Horizontal ? Vec2{distance, 0} : Vec2{0, distance};
    glideTo(mGoal.value_or(mOffset) + step);
}

void Scroller::update(double seconds) {
    if (seconds <= 0)
        return;
    if (mDragging) {
        const double weight = 1 - std::exp(-seconds / kSpeedMemory);
        mVelocity += (mDraggedThisFrame / seconds - mVelocity) * weight;
        mDraggedThisFrame = {};
    } else if (mGoal) {
        approachGoal(seconds);
    } else if (mVelocity != Vec2{}) {
        coast(seconds);
    }
}

void Scroller::approachGoal(double seconds) {
    const Vec2 remaining = (*mGoal - mOffset) * std::exp(-kEasingRate * seconds);
    const Vec2 next = *mGoal - remaining;
    // Far down a long list a small step can be lost to rounding.
    if (remaining.length() < kArrivalDistance || next == mOffset)
        scrollTo(*mGoal);
    else
        moveTo(next);
}

void Scroller::coast(double seconds) {
    const double friction = mOffset == clamped(mOffset) ? kFriction : kOverrunFriction;
    const double kept = std::exp(-friction * seconds);
    const Vec2 next = mOffset + mVelocity * ((1 - kept) / friction);
    mVelocity = mVelocity * kept;
    moveTo(next);
    if (mVelocity.length() < kRestingSpeed)
        Scroller::onFlung({});
}

} // namespace qz::engine
