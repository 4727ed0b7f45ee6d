#pragma once

#include "engine/geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace qz::engine {

class Node;
class ActionRun;

/// A description of a change over time. It is a value: keep it, copy it, run it on any number of
/// nodes. Times are in seconds and come first; a negative time counts as 0.
///
///     card.run(sequence(moveBy(0.1, {0, 20}), delay(0.5), fadeOut(0.2),
///                       call([this] { next(); })));
class Action {
public:
    using Starter = std::function<std::unique_ptr<ActionRun>()>;

    /// Does nothing and takes no time: the "else" of an optional step.
    Action();
    Action(double duration, Starter starter);

    /// Infinite for an action that never ends.
    double duration() const { return mDuration; }
    std::unique_ptr<ActionRun> start() const;

private:
    double mDuration = 0;
    std::shared_ptr<const Starter> mStarter;
};

/// Moves add up: two that run together on a node both take effect.
Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 position, double height, int jumps);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action scaleBy(double seconds, double factor);
Action scaleBy(double seconds, double factorX, double factorY);
/// Clockwise, and never the short way round: from 0, rotateTo(t, 720) turns twice.
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
/// From fully transparent to fully opaque, whatever the opacity before; fadeOut is the reverse.
Action fadeIn(double seconds);
Action fadeOut(double seconds);
/// From the node's present opacity to `opacity` (0 to 255).
Action fadeTo(double seconds, int opacity);
Action tintTo(double seconds, Color color);
/// Leaves the node as visible as it found it, also when it is stopped early.
Action blink(double seconds, int times);
Action delay(double seconds);
/// Calls `apply` each frame with the progress, from 0 to exactly 1.
Action tween(double seconds, std::function<void(double progress)> apply);

Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();
/// The callback may stop actions and remove any node, the running one included.
Action call(std::function<void()> callback);

Action sequence(std::vector<Action> steps);
/// Runs all at once and ends with the longest.
Action parallel(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... More>
Action sequence(const Action& first, const More&... more) {
    return sequence(std::vector<Action>{first, more...});
}
template <class... More>
Action parallel(const Action& first, const More&... more) {
    return parallel(std::vector<Action>{first, more...});
}

/// Overshoots the end a little and settles back.
Action easeBackOut(Action action);
/// Starts slowly.
Action easeSineIn(Action action);
/// Bends the time of `action`; `curve` maps 0 to 0 and 1 to 1.
Action ease(Action action, double (*curve)(double));

} // namespace qz::engine
