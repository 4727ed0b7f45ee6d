/*
 * Builds the actions that animate a node, and the runs that perform them. An Action is a reusable
 * description, made of a duration and a starter; start() makes a new ActionRun that keeps its own
 * progress. advance() feeds a run the frame time and returns nothing while work remains, or the
 * unused seconds once it has finished, which a sequence passes on to its next step. Timed runs
 * turn elapsed time into progress and hand it to a Change, which is made at the first advance and
 * so starts from the node's state at that moment. Easing offers its curve to the run and wraps the
 * run if it declines.
 */
#include "engine/action.h"

#include "core/trap.h"
#include "engine/action_run.h"
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qz::engine {
namespace {

/// Frame times that add up to a duration finish it, whatever their rounding.
constexpr double kTolerance = 1e-6;
/// A shorter round of an endless action runs once a frame.
constexpr double kShortestRound = 1e-3;
// SequenceRun does not count this down, so it never reaches the 0 that ends the rounds.
constexpr int kEndless = -1;

// Written so that NaN becomes 0 too, since its comparison is false.
double nonNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

// Weighs both ends instead of adding a difference, so that progress 1 gives exactly `to` for
// finite values.
double mix(double from, double to, double progress) {
    return from * (1 - progress) + to * progress;
}

class TimedRun : public ActionRun {
public:
    explicit TimedRun(double duration) : mDuration(duration) {}

    Leftover advance(const Target& target, double seconds) override {
        mElapsed += seconds;
        // A duration of 0 finishes here on the first advance, so the division below never sees it.
        // With 0.9 of 1 second elapsed, another 0.25 applies progress 1 and leaves 0.15.
        if (mElapsed >= mDuration - kTolerance) {
            // The last step bypasses the curve, so the end state is exact whatever the curve
            // returns for 1.
            apply(target, 1);
            // Within the tolerance the elapsed time may be slightly short of the duration, which
            // must not become a negative leftover.
            return nonNegative(mElapsed - mDuration);
        }
        const double progress = mElapsed / mDuration;
        apply(target, mCurve ? mCurve(progress) : progress);
        return std::nullopt;
    }

    // Holds one curve only. Refusing a second makes ease() wrap this run, so that both curves take
    // effect.
    bool takeCurve(Curve curve) override {
        if (mCurve)
            return false;
        mCurve = curve;
        return true;
    }

private:
    virtual void apply(const Target& target, double progress) = 0;

    double mDuration;
    double mElapsed = 0;
    Curve mCurve = nullptr;
};

class ChangeRun : public TimedRun {
public:
    ChangeRun(double duration, std::function<Change(Node&)> begin)
        : TimedRun(duration), mBegin(std::move(begin)) {}

private:
    void apply(const Target& target, double progress) override {
        // Begun here and not when the action is built, so that a step in a sequence starts from
        // where the step before it left the node.
        if (!mChange)
            mChange = mBegin(target.node);
        mChange(target.node, progress);
    }

    std::function<Change(Node&)> mBegin;
    Change mChange;
};

class BlinkRun : public TimedRun {
public:
    BlinkRun(double duration, int times) : TimedRun(duration), mTimes(times) {}

    void cancel(Node& node) override {
        if (mWasVisible)
            node.setVisible(*mWasVisible);
    }

private:
    void apply(const Target& target, double progress) override {
        if (!mWasVisible)
            mWasVisible = target.node.isVisible();
        const bool over = progress >= 1 || mTimes <= 0;
        // Each blink is hidden in its first half and shown in its second. With 2 blinks, progress
        // 0.1 gives 0.2, hidden, and 0.4 gives 0.8, shown. The end restores the visibility found
        // at the start.
        target.node.setVisible(over ? *mWasVisible : std::fmod(progress * mTimes, 1) > 0.5);
    }

    int mTimes;
    std::optional<bool> mWasVisible;
};

/// Performs the steps in order, `rounds` times over.
class SequenceRun : public ActionRun {
public:
    SequenceRun(std::shared_ptr<const std::vector<Action>> steps, int rounds)
        : mSteps(std::move(steps)), mRoundsLeft(rounds) {}

    Leftover advance(const Target& target, double seconds) override {
        // One call may span several rounds: 0.7 seconds on rounds of 0.5 finishes one and puts 0.2
        // into the next.
        while (mRoundsLeft != 0) {
            const Leftover leftover = advanceRound(target, seconds);
            if (!leftover)
                return std::nullopt;
            seconds = *leftover;
            mIndex = 0;
            // Rounds that use up no time would keep this loop going forever, so a very short
            // endless round drops its leftover and waits for the next frame. The first step stands
            // for the round because forever() passes just one.
            if (mRoundsLeft != kEndless)
                --mRoundsLeft;
            else if (mSteps->front().duration() < kShortestRound)
                return std::nullopt;
        }
        return seconds;
    }

    void cancel(Node& node) override {
        if (mCurrent)
            mCurrent->cancel(node);
    }

private:
    Leftover advanceRound(const Target& target, double seconds) {
        for (; mIndex < mSteps->size(); ++mIndex) {
            if (!mCurrent)
                mCurrent = (*mSteps)[mIndex].start();
            const Leftover leftover = mCurrent->advance(target, seconds);
            // Once target.stopped is set, no later step may start. Returning nothing makes
            // advance() leave at once as well, without counting the round.
            if (!leftover || target.stopped)
                return std::nullopt;
            seconds = *leftover;
            // Cleared so that the next step, or this one in the next round, gets a new run.
            mCurrent.reset();
        }
        return seconds;
    }

    std::shared_ptr<const std::vector<Action>> mSteps;
    std::unique_ptr<ActionRun> mCurrent;
    std::size_t mIndex = 0;
    int mRoundsLeft;
};

class ParallelRun : public ActionRun {
public:
    explicit ParallelRun(std::vector<Action> parts) : mParts(std::move(parts)) {}

    Leftover advance(const Target& target, double seconds) override {
        // Taking the parts out leaves mParts empty, so they are started only once. A curve must
        // therefore arrive before the first advance.
        for (const Action& part : std::exchange(mParts, {}))
            mRuns.push_back(part.start());

        double least = seconds;
        for (auto& run : mRuns) {
            if (const Leftover leftover = run->advance(target, seconds)) {
                // The part that ends last decides what is left. If parts of 0.2 and 0.5 seconds
                // get 1 second, they leave 0.8 and 0.5, so the result is 0.5.
                least = std::min(least, *leftover);
                // Only emptied here, because erasing would upset the loop. When target.stopped
                // ends the loop early the empty entries remain, which is why cancel() checks for
                // them.
                run.reset();
            }
            if (target.stopped)
                return std::nullopt;
        }
        std::erase(mRuns, nullptr);
        return mRuns.empty() ? Leftover(least) : std::nullopt;
    }

    void cancel(Node& node) override {
        for (const auto& run : mRuns) {
            if (run)
                run->cancel(node);
        }
    }

    // Each part is eased over its own duration, so a short part goes through the whole curve
    // before a longer one is done.
    bool takeCurve(Curve curve) override {
        for (Action& part : mParts)
            part = ease(part, curve);
        return true;
    }

private:
    std::vector<Action> mParts;
    std::vector<std::unique_ptr<ActionRun>> mRuns;
};

/// Eases a run that cannot go backwards, by feeding it bent time.
class WarpedRun : public TimedRun {
public:
    WarpedRun(std::unique_ptr<ActionRun> inner, double duration, Curve curve)
        : TimedRun(duration), mInner(std::move(inner)), mDuration(duration) {
        takeCurve(curve);
    }

    void cancel(Node& node) override { mInner->cancel(node); }

private:
    void apply(const Target& target, double progress) override {
        // Keeps progress from falling back or passing 1. Where a curve dips the inner run waits,
        // and an overshoot is cut off.
        const double reached = std::clamp(progress, mReached, 1.0);
        if (!mFinished)
            mFinished = mInner->advance(target, (reached - mReached) * mDuration).has_value();
        mReached = reached;
    }

    std::unique_ptr<ActionRun> mInner;
    double mDuration;
    double mReached = 0;
    bool mFinished = false;
};

Action simpleAction(double seconds, Change change) {
    // Returns a copy of the change for each run, so state kept inside it does not carry over.
    return timedAction(seconds, [change = std::move(change)](Node&) { return change; });
}

/// Moves along `offset` plus hops, on top of whatever else moves the node meanwhile.
Change travel(const Node& node, Vec2 offset, double height = 0, int jumps = 0) {
    return [start = node.position(), last = node.position(), offset, height,
            jumps](Node& moving, double progress) mutable {
        // Whatever moved the node since the last call shifts the start too. If it was put at (5,
        // 0) and is now at (5, 3), the whole path moves up by 3, so simultaneous moves add up.
        start += moving.position() - last;
        // Runs from 0 to 1 within each jump. The hop below is 0 at both ends and reaches `height`
        // in the middle; with 2 jumps, progress 0.25 is the top of the first.
        const double hop = std::fmod(progress * jumps, 1);
        last = start + offset * progress + Vec2(0, height * 4 * hop * (1 - hop));
        moving.setPosition(last);
    };
}

Change scaling(const Node& node, double toX, double toY) {
    return [fromX = node.scaleX(), fromY = node.scaleY(), toX, toY](Node& scaled, double progress) {
        scaled.setScale(mix(fromX, toX, progress), mix(fromY, toY, progress));
    };
}

Change turning(const Node& node, double to) {
    return [from = node.rotation(), to](Node& turned, double progress) {
        turned.setRotation(mix(from, to, progress));
    };
}

int mixChannel(int from, int to, double progress) {
    // Rounds to the nearest value: halfway from 0 to 255 is 127.5, which gives 128.
    return static_cast<int>(std::lround(mix(from, to, progress)));
}

Change fading(int from, int to) {
    return [from, to](Node& node, double progress) {
        node.setOpacity(mixChannel(from, to, progress));
    };
}

Action rounds(std::vector<Action> steps, int count, double duration) {
    // All runs read the same constant steps, while each SequenceRun keeps its own place in them.
    auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return {duration, [shared, count] { return std::make_unique<SequenceRun>(shared, count); }};
}

} // namespace

Action::Action() = default;

Action::Action(double duration, Starter starter)
    : mDuration(nonNegative(duration)),
      mStarter(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<ActionRun> Action::start() const {
    // A default Action has no starter and behaves like an empty delay, which finishes at once and
    // gives back all its time.
    return mStarter ? (*mStarter)() : delay(0).start();
}

Action timedAction(double seconds, std::function<Change(Node&)> begin) {
    return {seconds, [seconds, begin = std::move(begin)] {
                // The Action's constructor limits only its own copy of the duration, so the run's
                // needs the same treatment.
                return std::make_unique<ChangeRun>(nonNegative(seconds), begin);
            }};
}

Action moveTo(double seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Action moveBy(double seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpTo(double seconds, Vec2 position, double height, int jumps) {
    return timedAction(seconds, [=](Node& node) {
        // The offset is fixed when the jump begins, so anything else that moves the node meanwhile
        // also shifts where it lands.
        return travel(node, position - node.position(), height, jumps);
    });
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
    return timedAction(seconds, [=](Node& node) { return travel(node, offset, height, jumps); });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
    return timedAction(seconds, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

Action scaleBy(double seconds, double factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(double seconds, double factorX, double factorY) {
    return timedAction(seconds, [=](Node& node) {
        // The factor applies to the scale at the start of each run: doubling twice in a sequence
        // takes 1 to 2 and then to 4.
        return scaling(node, node.scaleX() * factorX, node.scaleY() * factorY);
    });
}

Action rotateTo(double seconds, double degrees) {
    // Turns through the plain numbers, not the shorter way round: from 350 to 10 degrees it passes
    // 180.
    return timedAction(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action rotateBy(double seconds, double degrees) {
    return timedAction(seconds,
                       [=](Node& node) { return turning(node, node.rotation() + degrees); });
}

Action fadeIn(double seconds) {
    // Starts from 0 whatever the node's opacity is; fadeTo() starts from the current one.
    return simpleAction(seconds, fading(0, 255));
}

Action fadeOut(double seconds) {
    return simpleAction(seconds, fading(255, 0));
}

Action fadeTo(double seconds, int opacity) {
    return timedAction(seconds, [=](Node& node) { return fading(node.opacity(), opacity); });
}

Action tintTo(double seconds, Color color) {
    return timedAction(seconds, [color](Node& node) {
        return [from = node.tint(), color](Node& tinted, double progress) {
            tinted.setTint({mixChannel(from.r, color.r, progress),
                            mixChannel(from.g, color.g, progress),
                            mixChannel(from.b, color.b, progress)});
        };
    });
}

Action blink(double seconds, int times) {
    return {seconds, [=] { return std::make_unique<BlinkRun>(nonNegative(seconds), times); }};
}

Action delay(double seconds) {
    return simpleAction(seconds, [](Node&, double) {});
}

Action tween(double seconds, std::function<void(double)> apply) {
    return simpleAction(seconds,
                        [apply = std::move(apply)](Node&, double progress) { apply(progress); });
}

Action show() {
    return simpleAction(0, [](Node& node, double) { node.setVisible(true); });
}

Action hide() {
    return simpleAction(0, [](Node& node, double) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return simpleAction(0, [position](Node& node, double) { node.setPosition(position); });
}

Action removeSelf() {
    return simpleAction(0, [](Node& node, double) { node.remove(); });
}

Action call(std::function<void()> callback) {
    if (!callback)
        return {};
    // Shared, so that a callback which counts its calls keeps its count from round to round.
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    // An exception in the callback is reported and goes no further, so the step still finishes and
    // the steps after it run.
    return simpleAction(0, [shared](Node&, double) { trap(*shared); });
}

Action sequence(std::vector<Action> steps) {
    // Added up before the steps are moved away. One endless step makes the total infinite, which
    // ease() looks for.
    double total = 0;
    for (const Action& step : steps)
        total += step.duration();
    return rounds(std::move(steps), 1, total);
}

Action parallel(std::vector<Action> parts) {
    double longest = 0;
    for (const Action& part : parts)
        longest = std::max(longest, part.duration());
    return {longest, [parts = std::move(parts)] { return std::make_unique<ParallelRun>(parts); }};
}

Action repeat(Action action, int times) {
    // The action is copied into the list, not moved, because its duration is still read in the
    // same call. A count of 0 or less gives an action that does nothing.
    return times > 0 ? rounds({action}, times, action.duration() * times) : Action();
}

Action forever(Action action) {
    return rounds({std::move(action)}, kEndless, std::numeric_limits<double>::infinity());
}

Action easeBackOut(Action action) {
    return ease(std::move(action), backOutCurve);
}

Action easeSineIn(Action action) {
    return ease(std::move(action), [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); });
}

Action ease(Action action, double (*curve)(double)) {
    // An endless action has no end to measure progress against, so it is returned without a curve.
    if (std::isinf(action.duration()))
        return action;
    return {action.duration(), [action, curve]() -> std::unique_ptr<ActionRun> {
                auto run = action.start();
                // The curve is offered to each new run before its first advance. WarpedRun is the
                // fallback for runs that decline it.
                if (run->takeCurve(curve))
                    return run;
                return std::make_unique<WarpedRun>(std::move(run), action.duration(), curve);
            }};
}

// Gives 0 at 0 and 1 at 1 but goes past the target on the way: at 0.5, t is -0.5 and the result
// about 1.088.
double backOutCurve(double progress) {
    constexpr double kOvershoot = 1.70158;
    const double t = progress - 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

} // namespace qz::engine
