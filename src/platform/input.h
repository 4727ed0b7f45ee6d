#pragma once

#include <string>
#include <string_view>
#include <variant>

/// What the player does. Positions are in design points, with the origin at the
/// lower left.
namespace qz::platform {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The first finger, or the left mouse button.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    float x = 0;
    float y = 0;
};

/// Notches of the wheel with the pointer at (x, y); positive is right, and away
/// from the player.
struct WheelEvent {
    float x = 0;
    float y = 0;
    float deltaX = 0;
    float deltaY = 0;
};

/// The keys that edit text. The platform's shortcuts arrive as Copy, Cut, Paste
/// and SelectAll.
enum class Key {
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Enter,
    Escape,
    Tab,
    Copy,
    Cut,
    Paste,
    SelectAll,
};

/// A press, or its auto-repeat.
struct KeyEvent {
    Key key = Key::Enter;
    bool shift = false;
};

/// Typed text, or text that the input method committed, in UTF-8. It ends any
/// composition.
struct TextEvent {
    std::string text;
};

/// The input method's unfinished text, which the edit box draws. An empty one
/// ends it.
struct CompositionEvent {
    std::string text;
    int cursor = 0; ///< in characters
};

/// One sample of the accelerometer, in g.
struct AccelerationEvent {
    double x = 0;
    double y = 0;
    double z = 0;
};

using InputEvent =
    std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent, AccelerationEvent>;

/// Turns on TextEvent and CompositionEvent, and puts the input method's
/// candidate window beside the given rectangle. Call it again when the caret
/// moves. Without a window it does nothing.
void startTextInput(float x, float y, float width, float height);
void stopTextInput();

/// The system's clipboard; without a window, one of the process's own.
std::string clipboardText();
void setClipboardText(std::string_view text);

} // namespace qz::platform
