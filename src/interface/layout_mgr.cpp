/*
 * Builds screens on demand from a table, keeps them by layout name and moves the game between
 * states, which are named groups of screens. switchState() and back() both put a request in a
 * queue; the outermost call works it off, so a switch never starts inside another. A switch leaves
 * the old screens, records the new state, enters its screens and then hides the rest. init() must
 * have read the tables before a state or screen is asked for.
 */
#include "interface/layout_mgr.h"

#include <algorithm>
#include <deque>
#include <set>

#include "base/import.h"
#include "base/log.h"
#include "base/storage.h"
#include "core/console.h"
#include "core/trap.h"
#include "engine/action.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_tables.h"
#include "interface/scene.h"
#include "interface/sound.h"
#include "platform/clock.h"

namespace qz::layout_mgr {
namespace {

constexpr double kSlideSeconds = 0.25;
// Names the slide action, so that slideIn() can stop an earlier slide of the same root.
constexpr int kSlideTag = 7001;

struct State {
    std::vector<LayoutRow> layouts;
    std::vector<std::string> loadResourceLayout;
    StateRows states;

    std::string currentState;
    /// The latest kStatesRemembered switches.
    std::deque<std::string> lastStates;
    bool switching = false;
    /// What was asked for during the running switch: a state, or none for going back.
    std::deque<std::optional<std::string>> laterSwitches;
    std::optional<std::string> lastMusic;
    bool battlePending = false;

    std::map<std::string, engine::Handle<CWidget>, std::less<>> loadedWidgets;
    // Names of screens whose construction is under way; get() uses it to detect a screen that asks
    // for itself.
    std::set<std::string, std::less<>> loadingWidgets;
    std::map<std::string, double> loadTimes;
};

const Module<State> manager("interface.layout_mgr");

// With duplicate names the first row wins.
const LayoutRow* findRow(std::string_view name) {
    for (const LayoutRow& row : manager->layouts) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

const LayoutRow* findRow(const std::type_info& type) {
    for (const LayoutRow& row : manager->layouts) {
        // A row hidden behind an earlier one of the same name is skipped. Screens are built by
        // name, so that name would yield the earlier row's class, and the static_cast in
        // get<Screen>() would be wrong.
        if (*row.screenType.type == type && findRow(row.name) == &row)
            return &row;
    }
    return nullptr;
}

/// A snapshot: screens come and go while they are walked.
std::vector<engine::Handle<CWidget>> loadedScreens() {
    std::vector<engine::Handle<CWidget>> screens;
    screens.reserve(manager->loadedWidgets.size());
    for (const auto& entry : manager->loadedWidgets)
        screens.push_back(entry.second);
    return screens;
}

CWidget& loadLayout(const LayoutRow& row) {
    log::must("Loading widget: %s, state: %s", row.name, state().empty() ? "nil" : state());
    const double start = platform::clock::processorSeconds();

    engine::Owned<CWidget> screen = row.screenType.create(row.layout);
    screen->setLayoutName(row.name);
    if (row.z)
        screen->setZOrder(*row.z);
    screen->Node::setVisible(false); // it was never seen, so there is nothing to tell it
    CWidget& added = scene::instance().adopt(std::move(screen));

    double& longest = manager->loadTimes[row.name];
    // Recycled screens are built repeatedly, so the slowest build is the one kept.
    longest = std::max(longest, platform::clock::processorSeconds() - start);
    return added;
}

void slideIn(Widget& root) {
    const float width = engine::kDesignSize.width;
    // moveBy is relative. If an old slide were still running, both would add up and the root would
    // end beyond x = 0.
    root.stopAction(kSlideTag);
    root.setX(-width);
    root.run(engine::moveBy(kSlideSeconds, {width, 0}), kSlideTag);
}

void leaveScreens(const std::string& current, const std::string& next) {
    for (const std::string& name : manager->states.at(current).layouts) {
        trap([&] {
            // get() may build the screen here, so leave() can reach one that was not loaded.
            if (CWidget* screen = get(name))
                screen->leave(current, next);
        });
    }
}

/// Returns the first screen that has an enter() of its own.
engine::Handle<CWidget> enterScreens(const std::string& current, const std::string& previous) {
    engine::Handle<CWidget> first;
    for (const std::string& name : manager->states.at(current).layouts) {
        trap([&] {
            CWidget* screen = get(name);
            if (!screen)
                return;
            const LayoutRow& row = *findRow(name);
            screen->setVisible(true);
            if (row.move && !novice_guide::running())
                slideIn(screen->root());
            // Noted before enter() runs, so a screen whose enter() throws still counts as the
            // first.
            if (!first && row.screenType.hasEnter)
                first = screen;
            screen->enter(current, previous);
        });
    }
    return first;
}

// Runs after the new screens are entered. A screen that belongs to both states is left and entered
// but not hidden, so a Recycle row doesn't make it be destroyed and rebuilt.
void hideScreensOutside(const StateRow& shown) {
    for (const auto& screen : loadedScreens()) {
        if (screen && !shown.shows(screen->getLayoutName()))
            trap([&] { hide(screen->getLayoutName()); });
    }
}

/// An error in one screen is trapped, so that a switch is never left half done.
engine::Handle<CWidget> performSwitch(const std::string& next) {
    // switchState() has a similar test, but a queued request may have become the current state by
    // the time its turn comes.
    if (next == state())
        return {};
    if (!state().empty())
        leaveScreens(state(), next);

    auto& history = manager->lastStates;
    const std::string previous = history.empty() ? "" : history.back();
    history.push_back(next);
    if (history.size() > kStatesRemembered)
        history.pop_front();
    // Set after leave() and before enter(): a screen that asks for state() sees the old state
    // while leaving and the new one while entering.
    manager->currentState = next;

    const StateRow& row = manager->states.at(next);
    const auto entered = enterScreens(next, previous);
    if (storage::isOn("openBackMusic"))
        switchMusic(row.music);
    else
        sound::audio().stopMusic();
    hideScreensOutside(row);
    core::print("switched " + next);
    return entered;
}

// With the history A, B, C and C current, C is dropped, B is taken out and switched to, and
// performSwitch() appends B again, which leaves A, B. If there is no other state in the history,
// nothing is switched.
engine::Handle<CWidget> performBack() {
    auto& history = manager->lastStates;
    while (!history.empty()) {
        const std::string earlier = std::move(history.back());
        history.pop_back();
        if (earlier != state()) {
            log::must("restore state to %s", earlier);
            return performSwitch(earlier);
        }
    }
    return {};
}

engine::Handle<CWidget> performNextRequest() {
    const auto target = std::move(manager->laterSwitches.front());
    // The request leaves the queue before it runs, so a failing one isn't repeated and those it
    // causes line up behind the others.
    manager->laterSwitches.pop_front();
    engine::Handle<CWidget> entered;
    // The trap also protects requestSwitch(): an error that escaped here would leave `switching`
    // set, and later requests would pile up without being run.
    trap([&] { entered = target ? performSwitch(*target) : performBack(); });
    return entered;
}

CWidget* requestSwitch(std::optional<std::string> target) {
    manager->laterSwitches.push_back(std::move(target));
    if (manager->switching)
        return nullptr;

    manager->switching = true;
    // The caller gets the screen of its own request, not of those that queued up meanwhile. It is
    // held by handle because a later switch may destroy it.
    const auto entered = performNextRequest();
    while (!manager->laterSwitches.empty())
        performNextRequest();
    manager->switching = false;
    return entered.get();
}

} // namespace

void init(std::string_view layoutTable, std::string_view stateTable) {
    manager->layouts = readLayoutRows(layoutTable);
    manager->states = readStateRows(stateTable);
    // Cleared first, so that a repeated init() doesn't list the screens twice.
    manager->loadResourceLayout.clear();
    for (const LayoutRow& row : manager->layouts) {
        if (row.load)
            manager->loadResourceLayout.push_back(row.name);
    }
}

void uninit() {
    for (const auto& screen : loadedScreens()) {
        if (!screen)
            continue;
        log::must("Unloading widget: %s", screen->getLayoutName());
        screen->destroy();
    }
    manager->loadedWidgets.clear();
}

void process(double, double nowTick) {
    for (const auto& screen : loadedScreens()) {
        // Tested for each entry, since the process() of an earlier screen may have destroyed this
        // one.
        if (screen)
            trap([&] { screen->process(nowTick); });
    }
}

void endSignIn() {
    for (const auto& screen : loadedScreens()) {
        if (screen)
            trap([&] { screen->endSignIn(); });
    }
}

CWidget* switchState(std::string_view next) {
    // Checked before queueing, so that a wrong name fails in the caller instead of inside a
    // trapped switch.
    if (!hasState(next))
        fail(format("No such state : %s", next));
    // The current state may be skipped only if nothing waits. If B is being entered while C is
    // queued, a request for B must queue as well: the game then goes to C and back to B, where
    // skipping it would end in C.
    if (next == state() && manager->laterSwitches.empty())
        return nullptr;
    return requestSwitch(std::string(next));
}

void back() {
    requestSwitch(std::nullopt);
}

std::string state() {
    return manager->currentState;
}

bool hasState(std::string_view name) {
    return manager->states.contains(name);
}

bool findLayout(std::string_view name) {
    const auto current = manager->states.find(manager->currentState);
    return current != manager->states.end() && current->second.shows(name);
}

void switchMusic(std::string_view music) {
    if (manager->lastMusic == music)
        return;
    manager->lastMusic = music;
    sound::audio().playMusic(*manager->lastMusic);
    log::must("Play background music: %s", music);
}

bool isBattlePending() {
    return manager->battlePending;
}

void setBattlePending(bool pending) {
    manager->battlePending = pending;
}

CWidget* get(std::string_view name) {
    if (CWidget* screen = loaded(name))
        return screen;
    // Without this, a constructor that asks for its own screen would build it again without end.
    if (manager->loadingWidgets.contains(name)) {
        log::warn("Duplicate load widget: %s", name);
        return nullptr;
    }
    const LayoutRow* row = findRow(name);
    if (!row) {
        log::error("No such widget named: %s", name);
        return nullptr;
    }

    manager->loadingWidgets.insert(row->name);
    try {
        // The right side is evaluated first, so a constructor that throws leaves no entry behind.
        manager->loadedWidgets[row->name] = loadLayout(*row);
    } catch (...) {
        // Otherwise the name would count as loading for good, and later calls would return null.
        manager->loadingWidgets.erase(row->name);
        throw;
    }
    manager->loadingWidgets.erase(row->name);
    return loaded(row->name);
}

CWidget* loaded(std::string_view name) {
    const auto found = manager->loadedWidgets.find(name);
    // An entry can outlast its screen. Its handle then gives null, and get() builds the screen
    // anew.
    return found == manager->loadedWidgets.end() ? nullptr : found->second.get();
}

// Changes neither the state nor the history and doesn't call enter(), so the next switch hides the
// screen again unless the new state shows it.
void show(std::string_view name) {
    if (CWidget* screen = get(name))
        screen->setVisible(true);
}

void hide(std::string_view name) {
    CWidget* screen = loaded(name);
    if (!screen)
        return;
    const LayoutRow& row = *findRow(name);
    if (row.recycle) {
        screen->destroy();
        // Erased by the row's name, because `name` may refer to text of the screen that was just
        // destroyed.
        manager->loadedWidgets.erase(row.name);
    } else {
        screen->setVisible(false);
    }
}

// Meant to be called with 1, 2, 3 and so on until it returns false. With 4 names, index 1 sets the
// bar to 0.25, index 4 to 1, and index 5 ends the loop. A screen that get() refuses still returns
// true, so the preloading goes on.
bool loadAllLayout(int index) {
    const auto& names = manager->loadResourceLayout;
    if (index < 1 || index > std::ssize(names))
        return false;
    if (CWidget* screen = get(names[static_cast<std::size_t>(index - 1)]))
        screen->setVisible(false);
    if (auto* bar = dynamic_cast<LoadBar*>(get("load_resource")))
        bar->setLoadBar(index / static_cast<double>(names.size()));
    return true;
}

void dump() {
    std::vector<std::pair<std::string, double>> times(manager->loadTimes.begin(),
                                                      manager->loadTimes.end());
    // Slowest first; equal times stay in alphabetical order, as the map gave them.
    std::stable_sort(times.begin(), times.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::size_t longestName = 0;
    for (const auto& entry : times)
        longestName = std::max(longestName, entry.first.size());

    double total = 0;
    for (const auto& [name, seconds] : times) {
        // Aligns the times: beside "load_resource" (13 characters), "home" gets 9 spaces.
        const std::string padding(longestName - name.size(), ' ');
        core::print(format(" >> %s%s - 加载时间 %.3f 秒", name, padding, seconds));
        total += seconds;
    }
    core::print(format("加载所有界面总计消耗时间 %.3f 秒", total));
}

CWidget& detail::get(const std::type_info& type) {
    const LayoutRow* row = findRow(type);
    if (!row)
        fail(format("No layout is registered for the class %s", type.name()));
    CWidget* screen = layout_mgr::get(row->name);
    // The row exists, so null can only mean that the screen's constructor is still running.
    if (!screen)
        fail(format("The screen %s was asked for while it is being built", row->name));
    return *screen;
}

CWidget* detail::loaded(const std::type_info& type) {
    const LayoutRow* row = findRow(type);
    return row ? layout_mgr::loaded(row->name) : nullptr;
}

} // namespace qz::layout_mgr
