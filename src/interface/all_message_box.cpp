/*
 * Holds the waiting popups in one sorted list and the open one as its kind plus a handle, all in
 * the shared state. addMessageBox() only files an entry, and openers run from process() alone. The
 * slot is freed by delMessageBox(), or by process() itself once the popup is no longer visible.
 */
#include "interface/all_message_box.h"

#include <algorithm>
#include <optional>

#include "base/import.h"
#include "core/trap.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"

namespace qz::all_message_box {
namespace {

struct Entry {
    msgType typeId;
    Opener open;
    std::string featureName;
};

struct State {
    /// By kind, then by age.
    std::vector<Entry> waiting;
    std::optional<msgType> openKind;
    engine::Handle<CWidget> popup;
};

const Module<State> state("interface.all_message_box");

bool isBattleAhead() {
    const std::string current = layout_mgr::state();
    return layout_mgr::isBattlePending() || current == "combat" || current == "entrybattle";
}

/// A popup that vanished without releasing its entry would block the queue for good.
void releaseVanishedPopup() {
    if (state->openKind && !(state->popup && state->popup->isVisible()))
        delMessageBox();
}

void openNext() {
    // The entry leaves the list before its opener runs, so an opener that queues or drops popups
    // can't disturb the one being opened.
    const Entry entry = std::move(state->waiting.front());
    state->waiting.erase(state->waiting.begin());
    state->openKind = entry.typeId;
    if (entry.typeId == msgType::Displaytip)
        novice_guide::notifyFeature(entry.featureName);
    // An opener that throws assigns no popup, so the next process() finds nothing visible and
    // frees the slot.
    trap([&] { state->popup = entry.open(); });
}

} // namespace

void addMessageBox(msgType kind, Opener open, std::string featureName) {
    auto& waiting = state->waiting;
    // Strictly greater keeps equal kinds in order of arrival: with kinds 1, 2 and 3 waiting, a new
    // 2 lands just before the 3.
    const auto later = std::find_if(waiting.begin(), waiting.end(),
                                    [kind](const Entry& entry) { return entry.typeId > kind; });
    waiting.insert(later, {kind, std::move(open), std::move(featureName)});
}

void delMessageBox() {
    state->openKind.reset();
    state->popup = {};
}

void dropWaiting() {
    state->waiting.clear();
}

std::vector<EntryInfo> getAllMessage() {
    std::vector<EntryInfo> entries;
    if (state->openKind)
        entries.push_back({*state->openKind, true});
    for (const Entry& entry : state->waiting)
        entries.push_back({entry.typeId, false});
    return entries;
}

bool isAnyOpen() {
    return state->openKind.has_value();
}

void process(double, double) {
    // Releasing first lets the next popup open in this same call.
    releaseVanishedPopup();
    if (!isAnyOpen() && !state->waiting.empty() && !isBattleAhead())
        openNext();
}

} // namespace qz::all_message_box
