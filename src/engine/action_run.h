#pragma once

#include "engine/action.h"

#include <optional>

namespace qz::engine {

/// One performance of an Action on one node. Derive from it to make a new kind of action.
class ActionRun {
public:
    struct Target {
        Node& node;
        const bool& stopped; ///< set as soon as a callback stops the performance
    };
    /// The seconds that a finished run did not need; nothing while it goes on.
    using Leftover = std::optional<double>;
    using Curve = double (*)(double);

    virtual ~ActionRun() = default;

    virtual Leftover advance(const Target& target, double seconds) = 0;
    /// The run is abandoned before its end.
    virtual void cancel(Node&) {}
    /// Offers an easing curve before the start. A run that takes it can overshoot its end.
    virtual bool takeCurve(Curve) { return false; }
};

/// Sets a node to how it looks at some progress from 0 to 1.
using Change = std::function<void(Node& node, double progress)>;

/// An action that lasts `seconds`; `begin` looks at the node as the action starts.
Action timedAction(double seconds, std::function<Change(Node&)> begin);

/// Rises from 0 a little past 1, and settles there.
double backOutCurve(double progress);

} // namespace qz::engine
