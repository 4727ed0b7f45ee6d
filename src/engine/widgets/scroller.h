#pragma once

#include "engine/widgets/widget.h"

namespace qz::engine {

enum class Direction { Vertical, Horizontal, Both };

/// The base of every view whose content follows a drag or the wheel, glides on and springs back
/// from its ends. It clips, is touchable, and is anchored at its lower left corner.
class Scroller : public Widget {
public:
    Direction direction() const { return mDirection; }
    void setDirection(Direction direction);

    /// How far the content is scrolled from its left and from its top.
    Vec2 offset() const { return mOffset; }
    Vec2 maxOffset() const;
    /// Stops any motion and jumps there, as far as the content reaches.
    void scrollTo(Vec2 offset);
    void scrollToTop() { scrollTo({}); }
    void scrollToEnd() { scrollTo(maxOffset()); }
    bool isMoving() const { return mDragging || mGoal || mVelocity != Vec2{}; }

    // For the input router. Movements are the finger's, in the view's own points.

    bool scrollsAlong(Vec2 movement) const;
    /// Stops a glide under the finger; true if it was so fast that the touch is no tap.
    bool catchGlide();
    void drag(Vec2 movement);
    void endDrag();
    /// Notches towards the end of the content.
    virtual void wheel(float notches);

protected:
    Scroller(Size size, Direction direction);

    virtual Size contentExtent() const = 0;
    /// Places the content for the present offset.
    virtual void onScrolled() = 0;
    /// The finger left with this speed of the offset; by default the content glides on.
    virtual void onFlung(Vec2 velocity);
    /// Eases to an offset.
    void glideTo(Vec2 goal);
    /// To be called when the content's extent has changed.
    void keepInRange();
    void update(double seconds) override;
    void onResized() override;

private:
    Vec2 clamped(Vec2 offset) const;
    Vec2 alongAxes(Vec2 vector) const;
    void moveTo(Vec2 offset);
    void approachGoal(double seconds);
    void coast(double seconds);

    Direction mDirection;
    Vec2 mOffset;
    Vec2 mVelocity;
    Vec2 mDraggedThisFrame;
    std::optional<Vec2> mGoal;
    bool mDragging = false;
};

} // namespace qz::engine
