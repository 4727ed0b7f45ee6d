#pragma once

#include "engine/node.h"
#include "platform/input.h"

namespace qz::engine {

class EditBox;
class Layer;
class Scroller;
class Widget;

/// Carries the player's input to the controls of the running scene. The application owns one.
class InputRouter {
public:
    /// Accelerometer samples, and keys that no edit box takes, go to the input layers.
    void handle(const platform::InputEvent& event);

    /// The edit box that typing goes to, if any.
    EditBox* focus() const;

private:
    void beginTouch(Vec2 point);
    void moveTouch(Vec2 point);
    void endTouch(Vec2 point, bool lifted);
    void touchControl(Widget& control, Vec2 point);
    void startDragIfDue(Vec2 point);
    void turnWheel(const platform::WheelEvent& wheel);
    void type(const platform::InputEvent& event);
    void setFocus(EditBox* box);

    Handle<Widget> mTarget;
    std::vector<Handle<Layer>> mClaimants;
    std::vector<Handle<Scroller>> mScrollers; ///< that the touch may drag, innermost first
    Handle<Scroller> mDragged;
    Handle<EditBox> mFocus;
    Vec2 mStart;
    Vec2 mLast;
};

// What is on the screen, for tools and tests.

/// The control that a touch at this point would reach, unless a layer's touch handler takes it.
Widget* controlAt(const Node& root, Vec2 point);
/// The part of a node's box that is on the screen; empty when it is hidden or clipped away.
Rect visibleBounds(const Node& node);
/// Every control that a dotted path can mean, the shown ones first and of those the topmost first.
/// The name that follows a layer's (a screen's) may lie anywhere in that layer.
std::vector<Widget*> findControls(const Node& root, std::string_view path);
/// The texts that are drawn within the screen, in drawing order, covered or not.
std::vector<std::string> visibleTexts(const Node& root);

} // namespace qz::engine
