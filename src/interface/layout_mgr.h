#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "interface/widget.h"

/// The owner of the registered screens, and the state machine that shows them in groups. Screens
/// never hold one another: they ask here each time. See docs/screens.md.
///
///     layout_mgr::switchState("home");
///     layout_mgr::get<CUiHome>().onLoadLottery();       // builds the screen if need be
///     layout_mgr::update(&CUiStatus::onUpdataInfor);    // only if it is loaded
namespace qz::layout_mgr {

/// Reads the screen registration table and the state table.
void init(std::string_view layoutTable = "settings/ui/layouts.csv",
          std::string_view stateTable = "settings/ui/layout_states.csv");
/// Destroys every loaded screen.
void uninit();
/// Calls process() of every loaded screen, shown or not.
void process(double elapsed, double nowTick);
/// Calls endSignIn() of every loaded screen, at a return to the login.
void endSignIn();

// States

/// Leaves the current state's screens, enters those of `state` and hides all others. Returns the
/// first of them that has an enter() of its own. Nothing happens when `state` is current. A switch
/// that is asked for during a switch returns null at once, and runs when that one is complete.
CWidget* switchState(std::string_view state);
/// How far back() can go. A player switches back and forth for hours, so the oldest are forgotten.
inline constexpr std::size_t kStatesRemembered = 64;
/// Returns to the most recent state of the history that is not the current one.
void back();
/// Empty before the first switch.
std::string state();
bool hasState(std::string_view state);
/// Whether the current state shows the layout.
bool findLayout(std::string_view name);
/// Starts the looped background music, unless it is what this function started last.
void switchMusic(std::string_view music);

/// True from the request for a battle until its report or its refusal arrives. The battle router
/// keeps its flag here, where the popup queue and the tutorial can see it.
bool isBattlePending();
void setBattlePending(bool pending);

// Screens by layout name

/// The screen, built (and hidden) if it doesn't exist yet. Null, with a log line, for a name that
/// has no row or a screen whose constructor is still running.
CWidget* get(std::string_view name);
/// The screen if it exists now.
CWidget* loaded(std::string_view name);
void show(std::string_view name);
/// Hides the screen, or destroys it when its row says Recycle.
void hide(std::string_view name);

// Preloading

/// What the screen of the layout "load_resource" implements to follow the preloading.
class LoadBar {
public:
    /// `percent` runs from 0 to 1.
    virtual void setLoadBar(double percent) = 0;

protected:
    ~LoadBar() = default;
};

/// Builds the `index`-th (from 1) screen whose row says Load. False when there is none left.
bool loadAllLayout(int index);
/// Prints how long each screen took to build.
void dump();

// Screens by class

namespace detail {

struct ScreenType {
    const std::type_info* type = nullptr;
    engine::Owned<CWidget> (*create)(const std::string& layout) = nullptr;
    bool hasEnter = false;
};

void declareClass(const char* className, ScreenType type);
CWidget& get(const std::type_info& type);
CWidget* loaded(const std::type_info& type);

} // namespace detail

/// Makes a screen class known under the name that the `Class` column gives it. One line in the
/// screen's source file:
///
///     const layout_mgr::ScreenClass<CUiHome> kScreenClass("ui_home.CUiHome");
template <class Screen>
class ScreenClass {
public:
    explicit ScreenClass(const char* className) {
        constexpr bool kHasEnter =
            !std::is_same_v<decltype(&Screen::enter), decltype(&CWidget::enter)>;
        detail::declareClass(className, {&typeid(Screen), &create, kHasEnter});
    }

private:
    static engine::Owned<CWidget> create(const std::string& layout) {
        return engine::make<Screen>(layout);
    }
};

/// The screen of the class's row, built if need be. Throws where get(name) would return null.
template <class Screen>
Screen& get() {
    return static_cast<Screen&>(detail::get(typeid(Screen)));
}

/// The screen of the class's row if it exists now.
template <class Screen>
Screen* loaded() {
    return static_cast<Screen*>(detail::loaded(typeid(Screen)));
}

/// Calls a method of a screen only if that screen is loaded.
template <class Screen, class Method, class... Args>
void update(Method Screen::*method, Args&&... args) {
    if (Screen* screen = loaded<Screen>())
        (screen->*method)(std::forward<Args>(args)...);
}

} // namespace qz::layout_mgr
