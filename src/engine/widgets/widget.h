#pragma once

#include "engine/image.h"
#include "engine/node.h"

#include <functional>
#include <optional>

namespace qz::engine {

enum class WidgetEvent {
    Push,        ///< a touch went down on the control
    Move,        ///< the touch moved
    Release,     ///< it was lifted on the control: a tap
    Cancel,      ///< it ended elsewhere, or was taken away
    Select,      ///< a check box became checked (after its Release)
    Unselect,    ///< a check box became unchecked (after its Release)
    InitChild,   ///< a list slot is filled for the first time
    UpdateChild, ///< a list slot must show another data item
    PageTurning, ///< a page view moved to another page
};

/// "push", "move", ... "pageTurning".
std::string_view eventName(WidgetEvent event);

/// A named control: a box with an optional picture, which may take touches. Its parent owns it.
///
/// Every kind answers the common setters, so most code needs no cast:
///
///     row.at("name").setText(name);
///     row.at("border.head").setImage(item.icon);
///     row.at<CheckBox>("choose").setSelected(true);
///
/// A setter that makes no sense for the kind throws an Error that names the control.
class Widget : public Node {
public:
    // Lookup. The first name of a dotted path may lie anywhere below (the nearest wins); each
    // further name is a direct child.

    Widget* find(std::string_view path) const;
    /// Throws when there is no such control, or when it is of another kind.
    template <class T = Widget>
    T& at(std::string_view path) const {
        T* control = dynamic_cast<T*>(find(path));
        if (!control)
            failLookup(path);
        return *control;
    }
    Widget* childWidget(std::string_view name) const;
    /// The nearest control above.
    Widget* parentWidget() const;
    /// The names from the top down, joined by dots.
    std::string path() const;

    // Content

    /// The picture of an image, the skin of a button, the background of a panel, the fill of a bar.
    void setImage(std::string_view path);
    const Image& image() const { return mImage; }
    /// From now on every picture is stretched to this size.
    void setFixedSize(Size size);
    /// Of a label, an edit box or a button's caption. Never read as markup.
    virtual void setText(std::string_view text);
    virtual std::string text() const;
    /// Whole numbers are written without a point.
    void setNumber(double number);
    /// The colour of the text, or the tint of a control without any.
    virtual void setColor(Color color);
    virtual void setFontSize(double size);
    /// Of a bar, from 0 to 100.
    virtual void setPercent(double percent);
    /// Of a check box or button. Raises no event.
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return false; }

    /// The 0-based data index that this list slot, or the slot around this control, shows; or -1.
    int index() const;
    void setIndex(int index) { mIndex = index; }

    // Touches

    /// An untouchable control lets touches through; its children are not affected.
    bool isTouchEnabled() const { return mTouchEnabled.value_or(mTouchByDefault); }
    void setTouchEnabled(bool enabled) { mTouchEnabled = enabled; }
    /// What holds until setTouchEnabled is called.
    void setTouchByDefault(bool enabled) { mTouchByDefault = enabled; }
    /// A disabled control still covers what lies behind it, but raises no touch events.
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    /// Whether the control's touches also scroll the list around it. It never disables the control.
    bool sendsEvent() const { return mSendsEvent; }
    void setSendEvent(bool sends) { mSendsEvent = sends; }
    /// Lower values are served first. A control without one takes that of what it lies in.
    std::optional<int> touchPriority() const { return mTouchPriority; }
    void setTouchPriority(int priority) { mTouchPriority = priority; }

    /// The points of the latest touch, on the design surface.
    Vec2 touchStartPos() const { return mTouchStart; }
    Vec2 touchMovePos() const { return mTouchMove; }
    Vec2 touchEndPos() const { return mTouchEnd; }
    bool containsPoint(Vec2 world) const;
    bool isPressed() const { return mPressed; }

    // Events

    using EventHandler = std::function<void(WidgetEvent)>;
    /// Screens don't call this: they bind their routines through CWidget.
    void setEventHandler(EventHandler handler) { mHandler = std::move(handler); }
    bool hasEventHandler() const { return static_cast<bool>(mHandler); }
    /// Calls the handler inside the error trap.
    void raise(WidgetEvent event);
    /// Takes one step of a touch (Push, Move, Release or Cancel) from the input router.
    void receiveTouch(WidgetEvent event, Vec2 point);

protected:
    void draw(Painter& painter) override;
    void onResized() override;
    /// The kind's reaction to a step of a touch; by default it raises the event.
    virtual void onTouch(WidgetEvent event);
    virtual Widget* findNearest(std::string_view name) const;

    /// Makes the control take the size of each picture, until it is resized or given a fixed size.
    void fitToImage() { mFitsImage = true; }
    Rect box() const { return {{}, size()}; }
    /// Stretches a picture over an area, as a 9-slice if it has insets.
    static void drawStretched(Painter& painter, const Image& picture, const Rect& area);

private:
    [[noreturn]] void failLookup(std::string_view path) const;
    [[noreturn]] void failUnsupported(std::string_view what) const;

    Image mImage;
    EventHandler mHandler;
    std::optional<bool> mTouchEnabled;
    std::optional<int> mTouchPriority;
    std::optional<int> mIndex;
    Vec2 mTouchStart;
    Vec2 mTouchMove;
    Vec2 mTouchEnd;
    bool mTouchByDefault = false;
    bool mEnabled = true;
    bool mSendsEvent = true;
    bool mPressed = false;
    bool mFitsImage = false;
};

} // namespace qz::engine
