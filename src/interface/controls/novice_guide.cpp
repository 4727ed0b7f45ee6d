/*
 * Keeps one guide engine in module state and passes the calls of screens and framework on to it.
 * The notify functions and widgetChanged only add to the engine's trigger sets; check, run by
 * process and by running, is what lets the engine look for guides while the link is open. While it
 * is not open, check stops the engine whenever the link state differs from the one last recorded.
 */
#include "interface/controls/novice_guide.h"

#include "base/import.h"
#include "interface/controls/guide_engine.h"
#include "network/network_mgr.h"
#include "rules/global.h"

namespace qz::novice_guide {
namespace {

struct State {
    CNoviceGuide engine;
    // Empty until the link is first found not open, so that first check stops the engine whatever
    // the state is.
    std::optional<network_mgr::LinkState> lastClosedState;
};

const Module<State> state("interface.controls.novice_guide");

void check() {
    if (network_mgr::isOpen()) {
        state->engine.checkGuides();
    } else if (state->lastClosedState != network_mgr::wsGetState()) {
        state->lastClosedState = network_mgr::wsGetState();
        stop();
    }
}

} // namespace

bool running() {
    check();
    return getGuidedId().has_value();
}

std::optional<int> getGuidedId() {
    return state->engine.guide();
}

bool isGuided(int id) {
    return state->engine.isGuided(id);
}

bool isGuidedBuzy() {
    return state->engine.isBuzy();
}

void notifyItem(int typeId) {
    state->engine.triggers().items.insert(typeId);
}

void notifyCard(int typeId) {
    state->engine.triggers().cards.insert(typeId);
}

void notifyLevelUp(int newLv) {
    state->engine.triggers().levels.insert(newLv);
}

void notifyFeature(std::string_view name) {
    state->engine.triggers().features.emplace(name);
}

void stop() {
    state->engine.stop();
}

void reset() {
    state->engine.reset();
    global::checkCsv();
}

void process(double, double) {
    check();
}

void widgetChanged(CWidget& widget) {
    // Hiding a screen brings a call too, so hidden widgets are left out here, as are those without
    // a layout name.
    if (widget.isVisible() && !widget.getLayoutName().empty())
        state->engine.triggers().screens.insert(widget.getLayoutName());
}

bool onControlEvent(engine::WidgetEvent event, engine::Widget& control) {
    return state->engine.onControlEvent(event, control);
}

bool shaked() {
    return state->engine.shaked();
}

} // namespace qz::novice_guide
