#pragma once

#include "base/holder.h"
#include "engine/widgets/layer.h"
#include "engine/widgets/list_view.h"

namespace qz {

using engine::Direction;
using engine::ListView;
using engine::Widget;
using engine::WidgetEvent;

/// The base of every screen and popup: a layer that holds the controls of one layout file
/// (docs/layout-format.md). Its creator adds it to the root scene. Its timers and bindings end
/// with it.
///
///     at("title").setText(name);
///     onTap("close", &CUiShop::close);
///     onTap("buy_2", &CUiShop::buy, 2);
///     onToggle("music", [](bool on) { storage::set("openBackMusic", on); });
///
/// A routine is any callable, or a member function of the screen. Extra arguments given at binding
/// are copied, and passed after those of the event. The first binding of a control wins, and makes
/// it touchable unless its layout or setTouchEnabled says otherwise. A tap plays the button sound,
/// and a running tutorial may swallow any event.
class CWidget : public engine::Layer, public Holder {
public:
    explicit CWidget(const std::string& layout);
    ~CWidget() override;

    // Hooks. A state's name is empty where there is none.

    virtual void enter(const std::string& state, const std::string& previous);
    virtual void leave(const std::string& state, const std::string& next);
    /// Each frame, visible or not, with the frame clock in seconds.
    virtual void process(double nowTick);
    /// After every setVisible, whether or not it changed anything.
    virtual void onVisible(bool visible);
    /// At every return to the login, shown or not: ends what the game that is over left running
    /// here (an animation on its way to a reveal, a message it would still bring), so that the
    /// screen is as new when the next game shows it.
    virtual void endSignIn();

    void setVisible(bool visible);
    /// Also sets the touch priority, to -z.
    void setZOrder(int z);
    /// Takes the screen out of the scene for good. Safe inside its own routines.
    void destroy();
    void remove() { destroy(); }

    const std::string& getLayoutName() const { return mLayoutName; }
    void setLayoutName(std::string name);
    /// The layout's root control.
    Widget& root() const { return *mWidget; }
    /// Null when there is no such control; at() throws instead.
    Widget* getWidgetByName(std::string_view path, bool reportErr = false) const;

    /// Disables a control, but not its children, for that many seconds.
    void setDisableTime(Widget& control, double seconds);
    void setDisableTime(std::string_view path, double seconds);

    /// A control, or its path. Binding to a missing one logs an error and does nothing.
    struct Target {
        Target(Widget* widget) : control(widget) {}
        Target(Widget& widget) : control(&widget) {}
        Target(const char* name) : path(name) {}
        Target(std::string name) : path(std::move(name)) {}

        Widget* control = nullptr;
        std::string path;
    };

    /// routine(args...) on a tap.
    template <class Routine, class... Args>
    void onTap(const Target& target, Routine routine, Args... args) {
        bindTap(target, wrap<>(routine, args...));
    }
    /// routine(bool checked, args...) when a tap checks or unchecks a check box.
    template <class Routine, class... Args>
    void onToggle(const Target& target, Routine routine, Args... args) {
        bindToggle(target, wrap<bool>(routine, args...));
    }
    /// routine(Widget& control, WidgetEvent event, args...) on every event.
    template <class Routine, class... Args>
    void assignChildEvent(std::string_view path, Routine routine, Args... args) {
        bindEvents(std::string(path), wrap<Widget&, WidgetEvent>(routine, args...));
    }
    template <class Routine, class... Args>
    void assignWidgetEvent(const Target& control, Routine routine, Args... args) {
        bindEvents(control, wrap<Widget&, WidgetEvent>(routine, args...));
    }

    /// Makes check boxes (or buttons) a tab strip: a tap selects one, as selectTab does, and calls
    /// routine(int tab) with its position in `paths`.
    template <class Routine>
    void onTabs(const std::vector<std::string>& paths, Routine routine) {
        bindTabs(paths, wrap<int>(routine));
    }
    /// The chosen tab becomes selected and untouchable, the others unselected and touchable.
    void selectTab(const std::vector<std::string>& paths, int chosen);

    /// Puts a recycled list in place of a placeholder (see ui_helper::createListView), whose rows
    /// fill(Widget& row, int index) draws; indices count from 0. It is empty until it is given a
    /// length with initChildWithDataLength.
    template <class Fill>
    ListView& bindList(std::string_view placeholder, std::string_view rowLayout, double spacing,
                       Fill fill, Direction direction = Direction::Vertical, int slotCount = 0) {
        return makeList(placeholder, rowLayout, spacing, wrap<Widget&, int>(fill), direction,
                        slotCount);
    }
    /// routine(int index, args...) on a tap of that control of any row; "" is the row itself.
    template <class Routine, class... Args>
    void onRowTap(ListView& list, std::string_view path, Routine routine, Args... args) {
        bindRowTaps(list, path, wrap<int>(routine, args...));
    }
    /// routine(int index, bool checked) for that check box of any row.
    template <class Routine>
    void onRowToggle(ListView& list, std::string_view path, Routine routine) {
        bindRowToggles(list, path, wrap<int, bool>(routine));
    }

protected:
    Widget* findNearest(std::string_view name) const override;

private:
    template <class Member, class Screen>
    Screen* selfAs(Member Screen::*) {
        return static_cast<Screen*>(this);
    }

    template <class... Given, class Routine, class... Args>
    std::function<void(Given...)> wrap(Routine routine, Args... args) {
        if constexpr (std::is_member_function_pointer_v<Routine>) {
            auto* screen = selfAs(routine);
            return [=](Given... given) { (screen->*routine)(given..., args...); };
        } else {
            return [=](Given... given) mutable { routine(given..., args...); };
        }
    }

    void bindEvents(const Target& target, std::function<void(Widget&, WidgetEvent)> routine);
    void bindTap(const Target& target, std::function<void()> routine);
    void bindToggle(const Target& target, std::function<void(bool)> routine);
    void bindTabs(const std::vector<std::string>& paths, const std::function<void(int)>& routine);
    void bindRowTaps(ListView& list, std::string_view path,
                     const std::function<void(int)>& routine);
    void bindRowToggles(ListView& list, std::string_view path,
                        const std::function<void(int, bool)>& routine);
    ListView& makeList(std::string_view placeholder, std::string_view rowLayout, double spacing,
                       std::function<void(Widget&, int)> fill, Direction direction, int slotCount);

    engine::Handle<Widget> mWidget;
    std::string mLayoutName;
};

} // namespace qz
