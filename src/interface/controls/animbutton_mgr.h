#pragma once

#include "base/holder.h"
#include "engine/animation.h"
#include "engine/widgets/widget.h"

/// Buttons whose look is an animation: each state of a touch plays one of its sections.
namespace qz::animbutton_mgr {

/// Counts a button's sections from 1. Touches play only the first three.
enum class ButtonState {
    Normal = 1,
    Down,
    Up,
    Cancel,
    Check_Normal,
    Check_Down,
    Check_Up,
    Check_Cancel
};

enum class ControlEvent {
    TouchDown,
    DragInside,
    DragOutside,
    DragEnter,
    DragExit,
    TouchUpInside,
    TouchUpOutside,
    TouchCancel,
};

/// The tag of the animation inside its button.
inline constexpr int mAnimTag = 1;

/// The section of each ButtonState; a missing or empty label is none.
using Actions = std::vector<std::string>;
using Callback = std::function<void(engine::Widget& button)>;

/// Makes a button of the animation's size, and registers it under the name of its `owner`.
engine::Owned<engine::Widget> addAnimButton(std::string_view owner, std::string_view samfile,
                                            Actions actions);
/// Drops one of the owner's buttons from the registry, or without `button` all of them.
void removeAnimButton(std::string_view owner, const engine::Widget* button = nullptr);
/// True when the button is not registered.
bool checkAnimButton(const engine::Widget& button);

/// Replaces the button's callback for that event. It ends with its holder, if it has one.
void EventCallBack(const engine::Widget& button, ControlEvent event, const Holder* holder,
                   Callback callback);

void setAction(const engine::Widget& button, std::string_view action, bool isLoop);
void setActionId(const engine::Widget& button, ButtonState actionId, bool isLoop);
void setNodeAction(engine::Animation& animation, std::string_view action, bool isLoop);
/// Of the button whose animation has that id, if it is above 0, or else is that node.
Actions getAnimButtonActions(const engine::Animation* animation, int animId = 0);

} // namespace qz::animbutton_mgr
