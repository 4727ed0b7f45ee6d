/*
 * Counts jolts from acceleration samples and fires the callbacks of registered holders.
 * onAcceleration() raises one shared counter and notes the time; process() runs each frame, drops
 * dead holders, waits for the phone to settle, and then checks each registration against its own
 * starting count or time. A callback's answer decides whether its registration is armed again or
 * removed.
 */
#include "interface/shake.h"

#include <cmath>
#include <memory>
#include <vector>

#include "base/frame_clock.h"
#include "base/import.h"
#include "core/trap.h"
#include "interface/all_message_box.h"
#include "interface/controls/novice_guide.h"
#include "platform/profile.h"

namespace qz::shake {
namespace {

constexpr double kPhoneJolt = 0.8;
constexpr double kDesktopJolt = 0.2;
constexpr double kSettleSeconds = 0.5;
constexpr double kSlowestSecondsPerJolt = 0.3;

struct Watch : Registration {
    const Holder* holder = nullptr;
    std::weak_ptr<const void> lifetime;
};

struct State {
    // The counter is shared and not reset when a registration is armed. Each one remembers its
    // value in shakeCount, so several holders can count the same jolts.
    int count = 0;
    // The frame clock at the last jolt.
    double tm = 0;
    double x = 0;
    double y = 0;
    double z = 0;
    bool listening = false;
    std::vector<std::shared_ptr<Watch>> holders;
};

const Module<State> state("interface.shake");

void requireHolder(const Holder* holder) {
    require(holder != nullptr, "Please special shake holder(ui object etc...)");
}

// Skips a registration whose holder has ended, so a new holder at the same address does not
// inherit it.
Watch* find(const Holder* holder) {
    requireHolder(holder);
    for (const auto& watch : state->holders) {
        if (watch->holder == holder && !watch->lifetime.expired())
            return watch.get();
    }
    return nullptr;
}

// Restarts the count and the time window from now. beginCalculate stays as it is, so a kept
// time-mode registration goes straight into its next window.
void arm(Watch& watch, double nowTick) {
    watch.snakedTime.reset();
    watch.shakeCount = state->count;
    watch.registerTime = nowTick;
}

Watch& add(Mode mode, const Holder* holder, Callback callback) {
    requireHolder(holder);
    require(callback != nullptr, "Please special a callback function");
    // Removing the holder's earlier registration first keeps it to one for each holder.
    closeShake(holder);
    state->listening = true;

    Watch& watch = *state->holders.emplace_back(std::make_shared<Watch>());
    watch.mode = mode;
    watch.holder = holder;
    watch.lifetime = holder->lifetime();
    watch.callback = std::move(callback);
    arm(watch, main_frame::nowTick());
    return watch;
}

int joltsOf(const Watch& watch) {
    // Armed at a counter of 12 and now at 15, a registration has 3 jolts.
    return state->count - watch.shakeCount;
}

/// Stamps the first jolt of each registration in turn, and tells whether the phone still moves for
/// a count-mode one: then nothing fires this frame, and the registrations after it are stamped
/// only once the phone is still, with the time of the last jolt.
bool settleWhileMoving(double nowTick) {
    const bool moving = nowTick - state->tm < kSettleSeconds;
    for (const auto& watch : state->holders) {
        // The last jolt must not be older than the registration, or a shake from before it would
        // be stamped as its first.
        if (!watch->snakedTime && watch->registerTime <= state->tm)
            watch->snakedTime = state->tm;
        if (watch->mode == Mode::Count && moving)
            return true;
    }
    return false;
}

bool isTriggered(const Watch& watch, double nowTick) {
    if (watch.mode == Mode::Count)
        return joltsOf(watch) >= watch.count;
    // With a registerTime of 20 and a window of 5 seconds, this is true from tick 25 on, provided
    // the holder has set beginCalculate.
    return watch.beginCalculate && nowTick - watch.registerTime >= watch.tm;
}

bool wasQuickEnough(const Watch& watch, double nowTick) {
    if (watch.mode == Mode::Time)
        return true;
    const int jolts = joltsOf(watch);
    // The span runs up to now and so includes the half second of stillness. Three jolts with 0.8
    // seconds since the stamp give about 0.27 each and pass; two give 0.4 and fail.
    return watch.snakedTime && jolts > 0 &&
           (nowTick - *watch.snakedTime) / jolts < kSlowestSecondsPerJolt;
}

/// Returns whether the registration stays. One whose callback fails is used up.
bool fire(const Watch& watch, double nowTick) {
    // A shake that is too slow or held back counts as staying, so process() arms it again from
    // zero. The tutorial is asked last, only when the other two tests have passed.
    if (!wasQuickEnough(watch, nowTick) || all_message_box::isAnyOpen() || !novice_guide::shaked())
        return true;
    bool stays = false;
    trap([&] { stays = watch.callback(joltsOf(watch)); });
    return stays;
}

} // namespace

void shakeSpecifiedNumber(int count, const Holder* holder, Callback callback) {
    add(Mode::Count, holder, std::move(callback)).count = count;
}

void shakeSpecifiedTime(double seconds, const Holder* holder, Callback callback) {
    add(Mode::Time, holder, std::move(callback)).tm = seconds;
}

void closeShake(const Holder* holder) {
    requireHolder(holder);
    std::erase_if(state->holders, [holder](const auto& watch) { return watch->holder == holder; });
}

int getCount(const Holder* holder) {
    const Watch* watch = find(holder);
    return watch ? joltsOf(*watch) : 0;
}

bool getIsShake(const Holder* holder) {
    return find(holder) != nullptr;
}

Registration* getIsShakeInfo(const Holder* holder) {
    return find(holder);
}

void onAcceleration(double x, double y, double z) {
    if (!state->listening)
        return;
    // The size is that of the change between two samples, not of the acceleration itself. Going
    // from (0, 0, 1) to (0.3, 0.4, 1) gives 0.5, a jolt on a desktop but not on a phone.
    const double size = std::hypot(x - state->x, y - state->y, z - state->z);
    state->x = x;
    state->y = y;
    state->z = z;
    if (size >= (platform::isPhone() ? kPhoneJolt : kDesktopJolt)) {
        state->tm = main_frame::nowTick();
        ++state->count;
    }
}

void process(double, double nowTick) {
    // Dead holders go first, since a count-mode one left in the list could still hold back the
    // whole frame.
    std::erase_if(state->holders, [](const auto& watch) { return watch->lifetime.expired(); });
    if (settleWhileMoving(nowTick))
        return;

    // A callback may register and close holders, its own included.
    const auto watches = state->holders;
    std::vector<std::shared_ptr<Watch>> usedUp;
    for (const auto& watch : watches) {
        // An earlier callback in this loop may have closed or replaced this registration; the
        // copied list still has it, but find() no longer returns it.
        if (find(watch->holder) != watch.get() || !isTriggered(*watch, nowTick))
            continue;
        if (fire(*watch, nowTick))
            arm(*watch, nowTick);
        else
            usedUp.push_back(watch);
    }
    // Removal goes by pointer and not by holder, so a registration that the callback has just made
    // for the same holder survives.
    for (const auto& watch : usedUp)
        std::erase(state->holders, watch);
}

} // namespace qz::shake
