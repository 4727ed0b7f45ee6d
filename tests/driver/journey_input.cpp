// The commands by which a journey does what a player does.

#include "core/format.h"
#include "core/strings.h"
#include "driver/journey.h"
#include "driver/probe.h"

#include <cmath>

namespace qz::driver {
namespace {

using engine::Vec2;
using platform::Key;
using platform::TouchPhase;

constexpr double kAimingPatience = 3;
/// In points a frame. A target that is faster is still sliding in.
constexpr float kSlowEnoughToHit = 2;
// Two frames, so that the game steps between the touch and the lift.
constexpr double kTapSeconds = 2 * HeadlessClient::kFrame;
constexpr double kHoldSeconds = 1;
constexpr double kDragSeconds = 0.3;
// The finger stands still for twelve frames before it lifts. A drag with "fling" leaves this out
// and lifts straight from the movement.
constexpr double kRestBeforeLifting = 0.2;
constexpr double kDefaultJolts = 4;
constexpr double kJoltSeconds = 0.05;
/// The shake detector waits for half a second of stillness.
constexpr double kStillSeconds = 0.55;

const std::map<std::string, Key> kKeys = {
    {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
    {"right", Key::Right},         {"home", Key::Home},     {"end", Key::End},
    {"enter", Key::Enter},         {"escape", Key::Escape}, {"tab", Key::Tab},
};

/// Reads "x,y".
std::optional<Vec2> parsePoint(const std::string& word) {
    const std::vector<std::string> parts = core::split(word, ",");
    // Anything but two numbers yields nothing, which lets callers try a word as a point first and
    // then as the name of a control.
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> x = core::parseNumber(parts[0]);
    const std::optional<double> y = core::parseNumber(parts[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

} // namespace

/// Waits, as a player would, until the target is there, uncovered and at rest.
Vec2 Journey::aim(const std::string& target) {
    // A point is taken as it is, without waiting or looking at what lies there.
    if (const std::optional<Vec2> point = parsePoint(target))
        return *point;
    const double deadline = mGame.clock().elapsed() + kAimingPatience;
    while (true) {
        // Looked up anew in each round, since the step below can change the scene, and tested
        // again after that step for the same reason.
        const engine::Handle<> node =
            probe::find(mGame.scene(), target, probe::Scrolling::AsNeeded);
        const Vec2 before = node ? node->worldBounds().centre() : Vec2{};
        mGame.step();
        const probe::Reach reach =
            node ? probe::reach(mGame.scene(), *node) : probe::Reach{{}, "is not there"};
        const bool timeIsUp = mGame.clock().elapsed() >= deadline;
        if (!reach.obstacle.empty() && timeIsUp)
            throw JourneyError(target + " " + reach.obstacle);
        // The centre is compared across one frame: a move of 1.5 points counts as rest, one of 5
        // does not. When time is up, a target that still moves is hit anyway, whereas a missing or
        // covered one has thrown above. The obstacle is tested first because it is never empty
        // without a node, which keeps the null node from being used.
        if (reach.obstacle.empty() &&
            (timeIsUp || (node->worldBounds().centre() - before).length() < kSlowEnoughToHit))
            return reach.point;
    }
}

Vec2 Journey::destination(Words& words) {
    const bool relative = words.accept("by");
    if (!relative)
        words.require("to");
    const std::string where = words.word();
    // With "by" the point is an offset: from 100,200 the word 50,-20 leads to 150,180. With "to"
    // it is the place itself.
    if (const std::optional<Vec2> point = parsePoint(where))
        return relative ? mFinger + *point : *point;
    // A control can only follow "to". After "by" the node stays null and the error below is
    // thrown.
    const engine::Node* node = relative ? nullptr : probe::find(mGame.scene(), where);
    if (!node || !probe::isOnScreen(*node))
        throw JourneyError(where + " is no place on the screen");
    return node->worldBounds().centre();
}

void Journey::moveFinger(Vec2 to, double seconds) {
    const Vec2 from = mFinger;
    // The default 0.3 s makes 18 moves. At least one is made, so that "in 0" still arrives, in a
    // single jump. In the last round the fraction is 1, which puts the finger on the destination.
    const double frames = std::max(1.0, std::round(seconds / HeadlessClient::kFrame));
    for (int frame = 1; frame <= frames; ++frame) {
        mFinger = from + (to - from) * (frame / frames);
        mGame.touch(TouchPhase::Moved, mFinger);
        mGame.step();
    }
}

void Journey::tapFor(const std::string& target, double seconds) {
    // Aiming runs frames of its own, so it comes before beginAction(), which clears the traffic of
    // those frames.
    const Vec2 point = aim(target);
    beginAction();
    mGame.touch(TouchPhase::Began, point);
    mGame.wait(seconds);
    mGame.touch(TouchPhase::Ended, point);
    settle();
}

void Journey::tap(Words& words) {
    tapFor(words.word(), kTapSeconds);
}

void Journey::hold(Words& words) {
    const std::string target = words.word();
    tapFor(target, words.numberOr(kHoldSeconds));
}

// The three parts share mFinger and read their words in turn: the target, the destination with its
// optional time, then "fling".
void Journey::drag(Words& words) {
    press(words);
    move(words);
    if (!words.accept("fling"))
        mGame.wait(kRestBeforeLifting);
    release(words);
}

// Leaves the finger down. Later moves start from mFinger, and release() lifts it there.
void Journey::press(Words& words) {
    mFinger = aim(words.word());
    beginAction();
    mGame.touch(TouchPhase::Began, mFinger);
    mGame.step();
}

void Journey::move(Words& words) {
    const Vec2 to = destination(words);
    moveFinger(to, words.accept("in") ? words.number() : kDragSeconds);
}

void Journey::release(Words&) {
    mGame.touch(TouchPhase::Ended, mFinger);
    settle();
}

void Journey::wheel(Words& words) {
    const Vec2 point = aim(words.word());
    beginAction();
    const auto notchesDown = static_cast<float>(words.number());
    // The script counts notches downwards and the event has them negative: 3 becomes -3.
    mGame.client().handle(platform::WheelEvent{point.x, point.y, 0, -notchesDown});
    settle();
}

void Journey::reveal(Words& words) {
    const std::string target = words.word();
    if (!probe::find(mGame.scene(), target, probe::Scrolling::AsNeeded))
        throw JourneyError(target + " is not there");
    settle();
}

void Journey::type(Words& words) {
    tapFor(words.word(), kTapSeconds);
    // The tap gives the field the focus. Its old text is then selected and deleted, so that the
    // new text replaces it instead of being added.
    mGame.client().handle(platform::KeyEvent{Key::SelectAll});
    mGame.client().handle(platform::KeyEvent{Key::Backspace});
    mGame.client().handle(platform::TextEvent{words.text()});
    settle();
}

void Journey::key(Words& words) {
    const std::string name = words.word();
    if (!kKeys.contains(name))
        throw JourneyError(format("'%s' is no key", name));
    beginAction();
    mGame.client().handle(platform::KeyEvent{kKeys.at(name)});
    settle();
}

void Journey::shake(Words& words) {
    beginAction();
    for (double jolts = words.numberOr(kDefaultJolts); jolts > 0; --jolts) {
        // The sign flips before each jolt, so that neighbouring jolts always differ: the first
        // four are -1, 1, -1, 1. As mTilt is a member, a second shake goes on from where the last
        // one stopped.
        mTilt = -mTilt;
        mGame.client().handle(platform::AccelerationEvent{mTilt, -1, 0});
        mGame.wait(kJoltSeconds);
    }
    mGame.wait(kStillSeconds);
}

} // namespace qz::driver
