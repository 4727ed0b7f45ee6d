#pragma once

#include "engine/widgets/widget.h"

namespace qz::engine {

/// A screenful of controls with one touch priority (0 at first). Turning its touches off turns off
/// those of everything in it. A layer inside another takes the outer one's priority.
class Layer : public Widget {
public:
    /// Sees touches anywhere on the screen, in the layer's turn, after the layer's own controls.
    struct TouchHandler {
        /// True claims the touch: only then do the other routines hear of it.
        std::function<bool(Vec2)> began = {};
        std::function<void(Vec2)> moved = {};
        std::function<void(Vec2)> ended = {};
        std::function<void(Vec2)> cancelled = {};
        /// Whether a claimed touch is kept from whatever comes after the layer.
        bool swallows = true;
    };

    Layer();

    void setTouchHandler(TouchHandler handler) { mTouchHandler = std::move(handler); }
    const TouchHandler& touchHandler() const { return mTouchHandler; }

private:
    TouchHandler mTouchHandler;
};

} // namespace qz::engine
