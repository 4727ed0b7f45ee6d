/*
 * Wraps one SDL window with an OpenGL ES 2 context and turns SDL's events into the game's own
 * input events. pollEvents() drains SDL's queue through Native::translate(), which collects the
 * results in one list, and adds a jolt of the shake key when one is due. Positions pass through
 * Projection, which undoes the letterboxing. The free functions for message boxes, text input and
 * the clipboard work on shownWindow, which is set only for a window that is not offscreen; without
 * it they leave the system alone.
 */
#include "platform/window.h"

#include "core/format.h"
#include "core/trap.h"
#include "platform/clock.h"
#include "platform/shake_key.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::platform {
namespace {

constexpr SDL_Keycode kShakeKey = SDLK_F2;
constexpr int kStencilBits = 8;
constexpr double kShareOfDisplay = 0.92;

/// The window, while one is on a display.
SDL_Window* shownWindow = nullptr;

// Stands in for the system's clipboard while no window is shown.
std::string& ownClipboard() {
    static std::string text;
    return text;
}

// The largest centred box with the design's proportions. For a design of 100 × 200 in an area of
// 300 × 400 the scale is min(3, 2) = 2, which gives a box of 200 × 400 at x = 50. Sides are at
// least 1, so that Projection never divides by a scale of 0.
PixelRect letterbox(int width, int height) {
    const double scale = std::min(static_cast<double>(width) / kDesignWidth,
                                  static_cast<double>(height) / kDesignHeight);
    const int fitWidth = std::max(1, static_cast<int>(std::lround(kDesignWidth * scale)));
    const int fitHeight = std::max(1, static_cast<int>(std::lround(kDesignHeight * scale)));
    return {(width - fitWidth) / 2, (height - fitHeight) / 2, fitWidth, fitHeight};
}

/// Converts between design points and the window's own units, which count from the top.
class Projection {
public:
    explicit Projection(SDL_Window* window) {
        int width = 0;
        int height = 0;
        // The size in window units, not pixels, because mouse positions come in these units. On a
        // dense display the two differ.
        SDL_GetWindowSize(window, &width, &height);
        mBox = letterbox(width, height);
        mScale = static_cast<float>(mBox.width) / kDesignWidth;
    }

    float designX(int x) const { return static_cast<float>(x - mBox.x) / mScale; }
    // Design points count up from the bottom: the top of the box gives kDesignHeight and its
    // bottom 0. Positions in the bars beside the box are not clamped and fall outside the design.
    float designY(int y) const { return kDesignHeight - static_cast<float>(y - mBox.y) / mScale; }

    // `x` and `y` are the lower left corner, while SDL wants the upper left one. With a design
    // height of 200, y = 50 and height = 20, the top lies 200 - 50 - 20 = 130 points below the
    // box's top.
    SDL_Rect toWindow(float x, float y, float width, float height) const {
        return {mBox.x + length(x), mBox.y + length(kDesignHeight - y - height), length(width),
                length(height)};
    }

private:
    int length(float points) const { return static_cast<int>(std::lround(points * mScale)); }

    PixelRect mBox;
    float mScale = 1;
};

std::optional<Key> editingKey(const SDL_Keysym& key) {
    static constexpr std::pair<SDL_Keycode, Key> kShortcuts[] = {
        {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}, {SDLK_a, Key::SelectAll}};
    static constexpr std::pair<SDL_Keycode, Key> kPlainKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab}};

    for (const auto& [code, meaning] : kShortcuts) {
        // Without Ctrl or the GUI key these letters are ordinary typing, which arrives as
        // SDL_TEXTINPUT instead.
        if (code == key.sym && (key.mod & (KMOD_CTRL | KMOD_GUI)))
            return meaning;
    }
    for (const auto& [code, meaning] : kPlainKeys) {
        if (code == key.sym)
            return meaning;
    }
    return std::nullopt;
}

// Takes the first accelerometer; null when there is none. SDL sends updates only for a sensor that
// has been opened.
SDL_Sensor* openAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            return SDL_SensorOpen(index);
    }
    return nullptr;
}

/// The wanted size, scaled down if the display is too low for it.
SDL_Point sizeOnDisplay(const WindowOptions& options) {
    SDL_Rect display{};
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &display) != 0 ||
        options.height <= display.h)
        return {options.width, options.height};
    // Both sides shrink by the same factor. On a display 1000 high, a wanted 600 × 1840 gets the
    // scale 920 / 1840 = 0.5 and becomes 300 × 920.
    const double scale = display.h * kShareOfDisplay / options.height;
    return {static_cast<int>(options.width * scale), static_cast<int>(options.height * scale)};
}

// Must directly follow the SDL call it judges, since a later call may replace the text of
// SDL_GetError().
void check(bool succeeded, std::string_view action) {
    if (!succeeded)
        fail(format("cannot %s: %s", action, SDL_GetError()));
}

} // namespace

// Owns what the window has acquired. As a member that is complete before the constructor's body
// runs, it is destroyed even if that body throws, so its destructor releases just the parts that
// were reached.
struct Window::Native {
    ~Native();
    void translate(const SDL_Event& event);
    void onTouch(TouchPhase phase, int x, int y);
    void onKey(const SDL_KeyboardEvent& event);
    void onWheel(const SDL_MouseWheelEvent& event);

    bool videoStarted = false;
    bool sensorsStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Sensor* accelerometer = nullptr;

    std::vector<InputEvent> events;
    std::optional<SDL_Point> touch;
    ShakeKey shakeKey;
    bool closeRequested = false;
};

Window::Native::~Native() {
    // Cleared first, so that the free functions no longer reach for a window that is going away.
    // The rest is released in reverse order of creation: the context before its window, the
    // subsystems last.
    shownWindow = nullptr;
    if (accelerometer)
        SDL_SensorClose(accelerometer);
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    if (sensorsStarted)
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL reports the first finger as the left mouse button.
void Window::Native::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closeRequested = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            onTouch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                    event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        onTouch(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_WINDOWEVENT:
        // The release may go to another window once the focus is lost, so the touch is ended here
        // at its last known place.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && touch)
            onTouch(TouchPhase::Cancelled, touch->x, touch->y);
        break;
    case SDL_MOUSEWHEEL:
        onWheel(event.wheel);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        onKey(event.key);
        break;
    case SDL_TEXTINPUT:
        events.emplace_back(TextEvent{event.text.text});
        break;
    case SDL_TEXTEDITING:
        events.emplace_back(CompositionEvent{event.edit.text, event.edit.start});
        break;
    case SDL_TEXTEDITING_EXT:
        events.emplace_back(CompositionEvent{event.editExt.text, event.editExt.start});
        // SDL leaves freeing the text of this extended event to whoever receives it.
        SDL_free(event.editExt.text);
        break;
    case SDL_SENSORUPDATE:
        // SDL reports metres per second squared; the events count in units of gravity, as those of
        // ShakeKey do.
        events.emplace_back(AccelerationEvent{event.sensor.data[0] / SDL_STANDARD_GRAVITY,
                                              event.sensor.data[1] / SDL_STANDARD_GRAVITY,
                                              event.sensor.data[2] / SDL_STANDARD_GRAVITY});
        break;
    }
}

void Window::Native::onTouch(TouchPhase phase, int x, int y) {
    // A touch must begin before it can move or end. This drops a second Began during a touch, and
    // also mouse movement with no button held and an end that follows a cancellation.
    if (touch.has_value() == (phase == TouchPhase::Began))
        return;
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved)
        touch = SDL_Point{x, y};
    else
        touch.reset();
    const Projection projection(window);
    events.emplace_back(TouchEvent{phase, projection.designX(x), projection.designY(y)});
}

void Window::Native::onKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    if (event.keysym.sym == kShakeKey) {
        // Key repeats are left out, since each press() would refill the jolts owed and a release
        // would be followed by more of them.
        if (!pressed)
            shakeKey.release();
        else if (!event.repeat)
            shakeKey.press();
    } else if (const auto key = editingKey(event.keysym); key && pressed) {
        // Repeats do pass here, so holding Backspace or an arrow key goes on acting.
        events.emplace_back(KeyEvent{*key, (event.keysym.mod & KMOD_SHIFT) != 0});
    }
}

void Window::Native::onWheel(const SDL_MouseWheelEvent& event) {
    const Projection projection(window);
    events.emplace_back(WheelEvent{projection.designX(event.mouseX),
                                   projection.designY(event.mouseY), event.preciseX,
                                   event.preciseY});
}

Window::Window(const WindowOptions& options) : mNative(std::make_unique<Native>()) {
    // Clears the override that an earlier offscreen window may have left, which would otherwise
    // decide the driver of this one too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt signals to the process instead of having SDL turn them into SDL_QUIT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    mNative->videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    check(mNative->videoStarted, "start the video system");
    // SDL may fall back to its offscreen driver when it finds no display. That is accepted only if
    // the options or the environment variable asked for a driver.
    require(options.offscreen || SDL_getenv("SDL_VIDEODRIVER") ||
                std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen",
            "there is no display to open the window on");

    // These must be set before the window is created, because they take part in choosing its pixel
    // format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    const SDL_Point size = sizeOnDisplay(options);
    mNative->window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    check(mNative->window, "open the window");
    mNative->context = SDL_GL_CreateContext(mNative->window);
    check(mNative->context, "create an OpenGL ES 2 context");
    // SDL may turn text input on by itself when video starts. It stays off until startTextInput()
    // asks for it.
    SDL_StopTextInput();
    if (options.offscreen)
        return;

    shownWindow = mNative->window;
    SDL_GL_SetSwapInterval(1);
    // Sensors are optional, so a failure here is not checked; the shake key works without them.
    mNative->sensorsStarted = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    mNative->accelerometer = openAccelerometer();
}

Window::~Window() = default;

// Measured in real pixels, which is what OpenGL draws in, unlike the window units of Projection.
PixelRect Window::surface() const {
    PixelRect surface;
    SDL_GL_GetDrawableSize(mNative->window, &surface.width, &surface.height);
    return surface;
}

PixelRect Window::viewport() const {
    const PixelRect whole = surface();
    return letterbox(whole.width, whole.height);
}

void Window::present() {
    SDL_GL_SwapWindow(mNative->window);
}

std::vector<InputEvent> Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        mNative->translate(event);
    // Asked after the queue is drained, so a press read in this same call can give its first jolt
    // at once.
    if (const auto jolt = mNative->shakeKey.poll(clock::steadySeconds()))
        mNative->events.emplace_back(*jolt);
    return std::exchange(mNative->events, {});
}

void Window::waitForEvents(double seconds) {
    // With no event to fill, SDL leaves the event in its queue for pollEvents(). Fractions of a
    // millisecond are cut off, so 0.0167 waits up to 16 ms, and a negative time does not wait.
    SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>(seconds * 1000)));
}

bool Window::isVisible() const {
    return !(SDL_GetWindowFlags(mNative->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

bool Window::closeRequested() const {
    return mNative->closeRequested;
}

void showMessageBox(const std::string& text, const std::string& title) {
    if (shownWindow)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), shownWindow);
}

void startTextInput(float x, float y, float width, float height) {
    if (!shownWindow)
        return;
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    // Recomputed at each call, so a caret that moves or a resized window is followed even while
    // input is already active.
    const SDL_Rect caret = Projection(shownWindow).toWindow(x, y, width, height);
    SDL_SetTextInputRect(&caret);
}

void stopTextInput() {
    if (shownWindow)
        SDL_StopTextInput();
}

std::string clipboardText() {
    if (!shownWindow)
        return ownClipboard();
    // SDL allocates this text, and it must be given back with SDL_free().
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void setClipboardText(std::string_view text) {
    // The view need not end in a zero byte, while SDL needs one; the stored copy provides it.
    ownClipboard() = text;
    if (shownWindow)
        SDL_SetClipboardText(ownClipboard().c_str());
}

} // namespace qz::platform
