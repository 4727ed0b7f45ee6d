/*
 * Asks the server for a battle and leaves it by the route that its type has in a settings table.
 * combat() sends the lineup and arms a time-out; setMsgtimeOut() and setCurrent() take in the
 * report, result() shows the outcome, and returnLayout() leads back and runs the callbacks. They
 * share one module state, which holds a single battle at a time. init() must have filled the table
 * before setCurrent(), and setCurrent() must precede result(), which fails without a battle.
 */
#include "screens/battle/combat_mgr.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/data_mgr.h"
#include "base/import.h"
#include "base/tick_mgr.h"
#include "core/csv.h"
#include "core/format.h"
#include "core/trap.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "platform/files.h"
#include "rules/records/battle_report.h"
#include "rules/records/player.h"
#include "screens/activities/ui_active.h"
#include "screens/battle/ui_result.h"
#include "screens/pvp/ui_athletics.h"
#include "screens/pvp/ui_conquer.h"

namespace qz::combat_mgr {
namespace {

constexpr double kTimeoutSeconds = 60;

struct State {
    std::map<CombatType, Route> combatConfigInfo;
    std::optional<Battle> current;
    std::vector<std::function<void()>> callbacks;
    /// The awaited report has arrived.
    bool msgTimeOut = false;
};

const Module<State> state("interface.combat_mgr");

// Decides only when the time is up: with a report at second 2, the tick at second 60 finds the
// flag, clears it and leaves the running battle alone. Without a report it leaves as after a
// battle, so the callbacks run here too.
void tick() {
    if (std::exchange(state->msgTimeOut, false))
        return;
    returnLayout();
    prompt::show("战斗消息超时，请重新挑战");
}

void showConquerResult() {
    if (!ui_conquer::getFightState()) {
        layout_mgr::switchState("conquer_rescue");
        return;
    }
    openActivity(ActiveType::Conquer);
    ui_conquer::page().result();
}

void unlockSweepPanel() {
    if (CWidget* menuBar = layout_mgr::get("main"))
        if (Widget* messages = menuBar->getWidgetByName("message_panel"))
            messages->setVisible(false);
    if (CWidget* panel = layout_mgr::get("raid"))
        for (const char* name : {"right", "left"})
            if (Widget* arrow = panel->getWidgetByName(name))
                arrow->setTouchEnabled(true);
}

// The page is switched to first, and only then brought up to date.
void returnTo(const std::string& returnName) {
    // The conquer page is no state of its own.
    if (returnName == "conquer") {
        showConquerResult();
        return;
    }
    layout_mgr::switchState(returnName);
    if (returnName == "raid")
        unlockSweepPanel();
    else if (returnName == "active")
        layout_mgr::get<CUiActive>().onReSet(ActiveType::WormHole);
}

} // namespace

void init(std::string_view table) {
    const std::optional<CMetaCsv> csv = platform::files::openCsv(table);
    require(csv.has_value(), format("Load csv failed: %s", table));
    // Cleared after the check above, so a table that can't be opened leaves the old routes in
    // place.
    state->combatConfigInfo.clear();
    for (int row = 0; row < csv->getRowNum(); ++row) {
        const Route route{.id = static_cast<CombatType>(csv->getInt(row, "Id")),
                          .returnName = csv->getData(row, "ReturnName"),
                          .result = csv->getData(row, "Result"),
                          .isFriend = csv->getBool(row, "IsFriend"),
                          .prologue = csv->getInt(row, "Prologue")};
        // emplace() keeps the first row of an id and returns false for a second one, which stops
        // the loading.
        require(state->combatConfigInfo.emplace(route.id, route).second,
                format("ID:%d重复！", route.id));
    }
}

const std::map<CombatType, Route>& getConfigInfo() {
    return state->combatConfigInfo;
}

// Cards at the positions 2 and 5 give {2: 2, 5: 5}; empty positions are left out, so an empty
// table means no lineup.
Value occupiedPositions() {
    const Value line = Value::table();
    for (int position = 1; position <= kSideSlots; ++position)
        if (player().lineupInfo().has(position))
            line.set(position, position);
    return line;
}

// The pending flag is raised first and outlives both failures: the empty lineup's message lowers
// it on "ok", a failed send leaves that to the time-out. The callback is kept only after a
// successful send.
bool combat(CombatType type, int id, std::function<void()> callback) {
    setPreCombated(true);
    const Value line = data_mgr::set("warList", occupiedPositions());
    if (line.empty()) {
        askForLineup();
        return false;
    }
    // An earlier battle's report must not answer for this one.
    state->msgTimeOut = false;
    tick_mgr::after(kTimeoutSeconds, &tick);
    // After a failed send the time-out stays armed: the link repeats the request when it is back.
    if (!network_mgr::send("StartBattle",
                           Value::table({{"id", id}, {"line", line}, {"type", type}})))
        return false;
    addCallback(std::move(callback));
    return true;
}

void addCallback(std::function<void()> callback) {
    // Calling an empty std::function throws, and combat() passes one by default.
    if (callback)
        state->callbacks.push_back(std::move(callback));
}

bool getPreCombated() {
    return layout_mgr::isBattlePending();
}

void setPreCombated(bool pending) {
    layout_mgr::setBattlePending(pending);
}

void setMsgtimeOut(bool arrived) {
    state->msgTimeOut = arrived;
}

void setCurrent(CombatType typeId, int id) {
    const auto route = state->combatConfigInfo.find(typeId);
    require(
        route != state->combatConfigInfo.end(),
        format("无法找id = %d的配置信息，请查看assets/settings/ui/combatswitch.csv ！", typeId));
    // Holds a copy of the route, so loading the table again can't change a battle that has begun.
    state->current = Battle{route->second, typeId, id};
}

void disarmTimeout() {
    tick_mgr::unregister(&tick);
}

void askForLineup() {
    message::directShow("", "没有上阵的英雄，请上阵！", "ok", nullptr, [](const std::string&) {
        setPreCombated(false);
        data_mgr::set("goWhere", "combat");
        layout_mgr::switchState("lineup");
    });
}

// Drops the callbacks without running them, unlike returnLayout(). The time-out goes first: left
// armed, it could still switch the page after the sign-out.
void reset() {
    disarmTimeout();
    setPreCombated(false);
    state->current.reset();
    state->callbacks.clear();
}

// Points into the module state: don't keep it beyond returnLayout(), reset() or the next
// setCurrent().
const Battle* getCurrent() {
    return state->current ? &*state->current : nullptr;
}

void result() {
    require(state->current.has_value(), "No battle is current");
    const std::string name = state->current->info.result;
    if (name == "conquer") {
        showConquerResult();
        return;
    }
    // "athletics" is no fixed state: its page names the one to show.
    layout_mgr::switchState(name == "athletics" ? ui_athletics::getReturnState() : name);
    if (name == "result")
        layout_mgr::get<CUiResult>().updateInfo();
}

void returnLayout() {
    returnTo(state->current ? std::string(state->current->info.returnName) : "home");
    state->current.reset();
    // The list is emptied before the first call, so a callback may add another without disturbing
    // this loop; the new one waits for the next leaving. trap() keeps one failure from stopping
    // the rest.
    for (const auto& callback : std::exchange(state->callbacks, {}))
        trap(callback);
    setPreCombated(false);
}

} // namespace qz::combat_mgr
