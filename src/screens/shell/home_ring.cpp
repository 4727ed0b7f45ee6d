/*
 * Places eight controls on a tilted ellipse and turns them around it. All turning goes through one
 * speed, which surroundArray() adds to each angle before it looks up where the control belongs. A
 * push stops the ring, a drag sets the speed from the finger's travel, and a release starts a
 * chain of delayed steps that brakes the ring to its least speed. The ring has no timer of its
 * own: it keeps turning as long as its owner calls surroundArray(). Computed placements are kept
 * in module state and serve later rings too.
 */
#include "screens/shell/home_ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "base/frame_clock.h"
#include "base/import.h"
#include "engine/action.h"
#include "interface/common_fun_display.h"
#include "interface/zorder.h"

namespace qz {
namespace {

using engine::Vec2;

/// In the order of HomeRing::Entry.
constexpr const char* kEntryNames[] = {"LayerSoul",     "LayerMap",    "LayerTitle",
                                       "LayerConquer",  "LayerActive", "LayerRecruit",
                                       "LayerWormhole", "LayerOracle"};

constexpr Vec2 kCenterOnScreen{250, 450};
constexpr double kRadius = 372;
/// How much higher the right end of the orbit lies than its centre.
constexpr double kTilt = 100;
constexpr double kFullTurn = 360;
/// The centre pieces lie between these two.
constexpr int kBackZ = 1;
constexpr int kFrontZ = 3;
constexpr Vec2 kBadgePosition{320, 480};

constexpr double kSpeedMin = 0.2;
constexpr double kSpeedMax = 10;
constexpr double kFlingTimeFactor = 3;
constexpr int kBrakingSteps = 10;
constexpr double kBrakingStepSeconds = 0.1;

struct Placement {
    Vec2 offset;
    double scale;
    int z;
};

struct State {
    /// By tenths of a degree.
    std::unordered_map<long, Placement> rememberInfo;
};

const Module<State> state("interface.ui.home_ring");

double toTenths(double value) {
    return std::round(value * 10) / 10;
}

double toHundredths(double value) {
    return std::round(value * 100) / 100;
}

// At 0 degrees the offset is (372, 100) and the scale 5/6; at 90 it is (0, 186) with 4/6, behind
// the centre; at 270 it is (0, -186) at full size, in front. Lower entries thus look nearer.
Placement placementOf(double angle) {
    const double cos = std::cos(angle * std::numbers::pi / 180);
    const double sin = std::sin(angle * std::numbers::pi / 180);
    const bool isBehind = angle > 0 && angle <= kFullTurn / 2;
    return {{kRadius * cos, kRadius / 2 * sin + kTilt * cos},
            (5 - sin) / 6,
            isBehind ? kBackZ : kFrontZ};
}

// Angles are rounded to tenths, so 44.96 and 45.04 share the key 450. As surroundArray() keeps
// angles between 0 and 360, the table cannot grow beyond 3601 entries.
const Placement& getRememberInfo(double angle) {
    const auto [entry, isNew] = state->rememberInfo.try_emplace(std::lround(angle * 10));
    if (isNew)
        entry->second = placementOf(toTenths(angle));
    return entry->second;
}

/// Negative towards the left.
double getDistance(Vec2 startPos, Vec2 endPos) {
    // The full length counts, vertical travel included, and x gives just the sign. A drag straight
    // up or down is therefore positive.
    const double distance = (endPos - startPos).length();
    return endPos.x < startPos.x ? -distance : distance;
}

// A drag of 360 units in 0.5 seconds gives 360 / 1.5² / 360, rounded to 0.44. A release at the
// very tick of the push would divide by zero and gets the least speed instead.
double computingSpeed(double distance, double seconds) {
    const double time = kFlingTimeFactor * seconds;
    if (time == 0)
        return kSpeedMin;
    return std::clamp(toHundredths(distance / (time * time) / kFullTurn), -kSpeedMax, kSpeedMax);
}

engine::Animation* addBadge(engine::Widget& entry, std::string_view path) {
    auto& badge = common_fun::addLoopingEffect(entry, path, kBadgePosition, zorder::EffectLayer2);
    badge.setVisible(false);
    return &badge;
}

} // namespace

HomeRing::HomeRing(engine::Widget& main)
    : mMain(main), mCenter(kCenterOnScreen - main.position()), mSpeed(kSpeedMin) {
    for (const char* name : kEntryNames) {
        engine::Widget& entry = main.at(name);
        common_fun::addLoopingEffect(entry, "images/effect/zhuti_xiaoqiao1/zhuti_xiaoqiao1.sam",
                                     kBadgePosition, zorder::EffectLayer0);
        mSatellites.push_back(
            {&entry, addBadge(entry, "images/effect/zhuti_xiaoqiao/zhuti_xiaoqiao.sam"),
             addBadge(entry, "images/effect/zhuti_xiaoqiao3/zhuti_xiaoqiao3.sam"),
             addBadge(entry, "images/effect/zhuti_xiaoqiao4/zhuti_xiaoqiao4.sam")});
    }
    resetAngles();
    surroundArray();
}

// Eight entries stand 45 degrees apart, the first at 45 and the last at 360. The controls
// themselves move at the next surroundArray().
void HomeRing::resetAngles() {
    const double spacing = kFullTurn / static_cast<double>(mSatellites.size());
    int number = 0;
    for (Satellite& satellite : mSatellites)
        satellite.angle = spacing * ++number;
}

void HomeRing::surroundArray() {
    for (Satellite& satellite : mSatellites) {
        satellite.angle += mSpeed;
        // Wraps in both directions: 360.2 becomes 0.2, and -0.2 becomes 359.8 because floor()
        // gives -1.
        satellite.angle -= kFullTurn * std::floor(satellite.angle / kFullTurn);
        const Placement& placement = getRememberInfo(satellite.angle);
        satellite.widget->setPosition(mCenter + placement.offset);
        satellite.widget->setScale(placement.scale);
        satellite.widget->setZ(placement.z);
    }
}

void HomeRing::setBadges(Entry entry, bool unlocked, bool waiting) {
    // The satellites were added in the order of the names, which is why an Entry serves as the
    // index. Changing one order means changing the other.
    const Satellite& satellite = mSatellites.at(static_cast<std::size_t>(entry));
    satellite.unlockedGlow->setVisible(unlocked);
    satellite.waitingGlow->setVisible(unlocked && waiting);
    satellite.lock->setVisible(!unlocked);
}

// A move or release without an earlier push began elsewhere and is refused. Whatever is neither
// push nor move ends the touch.
bool HomeRing::onTouch(engine::WidgetEvent event) {
    if (event == engine::WidgetEvent::Push)
        push();
    else if (!mTouch)
        return false;
    else if (event == engine::WidgetEvent::Move)
        move();
    else
        fling();
    return true;
}

void HomeRing::push() {
    mTouch = Touch{mMain.touchStartPos(), main_frame::nowTick()};
    // Stops the braking steps of an earlier fling, which would otherwise overwrite the speed
    // during the new drag. It stops any other action on this widget as well.
    mMain.stopAllActions();
    mSpeed = 0;
}

void HomeRing::move() {
    const double distance = getDistance(mTouch->startPos, mMain.touchMovePos());
    // Distances run from the start of the touch, so the difference is the travel since the last
    // move. Going from 10 to 22.57 units turns the ring by 2 degrees.
    mSpeed = toHundredths((distance - mTouch->previousDistance) / (2 * std::numbers::pi));
    mTouch->previousDistance = distance;
    surroundArray();
}

void HomeRing::fling() {
    mSpeed = computingSpeed(getDistance(mTouch->startPos, mMain.touchEndPos()),
                            main_frame::nowTick() - mTouch->startTime);
    hindrance(mSpeed);
    mTouch.reset();
}

/// Slows the ring down to its least speed, in the direction that it has.
void HomeRing::hindrance(double speed) {
    std::vector<engine::Action> steps;
    // A speed of 5 is set to 4.5, 4, 3.5 and so on, a tenth of a second apart. The last step is 0,
    // which setSpeed() ignores.
    for (int left = kBrakingSteps - 1; left >= 0; --left) {
        const double slower = toTenths(speed * left / kBrakingSteps);
        steps.push_back(engine::delay(kBrakingStepSeconds));
        steps.push_back(engine::call([this, slower] { setSpeed(slower); }));
    }
    // Reads the speed when it runs, not when the chain is built, so the ring goes on in the
    // direction it then has.
    steps.push_back(engine::call([this] { setSpeed(mSpeed < 0 ? -kSpeedMin : kSpeedMin); }));
    mMain.run(engine::sequence(std::move(steps)));
}

/// Never below the least speed; 0 changes nothing.
void HomeRing::setSpeed(double speed) {
    if (speed != 0)
        mSpeed = std::copysign(std::max(std::abs(speed), kSpeedMin), speed);
}

} // namespace qz
