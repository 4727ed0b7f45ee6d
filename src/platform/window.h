#pragma once

#include "platform/input.h"

#include <memory>
#include <string>
#include <vector>

namespace qz::platform {

inline constexpr int kDesignWidth = 640;
inline constexpr int kDesignHeight = 960;

/// A rectangle of the drawing surface in pixels, with the origin at the lower
/// left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowOptions {
    std::string title = "Moonquill";
    int width = kDesignWidth;
    int height = kDesignHeight;
    bool offscreen = false; ///< draws as usual, but needs no display
};

/// The game's window, with an OpenGL ES 2 context (RGBA, 8 stencil bits) that
/// is current for as long as it lives. There is at most one at a time. Throws
/// Error when it cannot be opened.
class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The whole drawing surface.
    PixelRect surface() const;
    /// Where the design surface lies in it: as large as fits, and centred.
    PixelRect viewport() const;
    /// Shows what was drawn.
    void present();

    /// The input since the last call. F2 stands in for shaking the device, for as
    /// long as it is held.
    std::vector<InputEvent> pollEvents();
    /// Sleeps until there is input, or for `seconds`.
    void waitForEvents(double seconds);

    bool isVisible() const;
    bool closeRequested() const;

private:
    struct Native;
    std::unique_ptr<Native> mNative;
};

/// A modal box of the operating system. It shows only while a window is on a
/// display.
void showMessageBox(const std::string& text, const std::string& title);

} // namespace qz::platform
