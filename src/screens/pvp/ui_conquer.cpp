/*
 * Runs the conquer page: a tap or a shake asks the server for an opponent, the answer plays the
 * draw, and the end of the draw asks for the battle. The page returns to rest through
 * onConquerInit(), which is also the way out when a request cannot be sent. While the draw has
 * revealed its opponent or a result is up, a cover is shown and the menu bar and hub take no
 * touches. The battle's report is stored first and shown later by result().
 */
#include "screens/pvp/ui_conquer.h"

#include "base/import.h"
#include "core/format.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/shake.h"
#include "network/network_mgr.h"
#include "rules/global.h"
#include "rules/records/player.h"
#include "screens/activities/ui_active.h"
#include "screens/battle/ui_promoteway.h"

namespace qz {
namespace {

struct Flags {
    bool isFightState = false;
};

// Shared with the rescue screen, which sets the flag to false for its own battles and reads it to
// tell whether a result belongs to it.
const Module<Flags> flags("interface.ui.ui_conquer");

CUiActive& hub() {
    return layout_mgr::get<CUiActive>();
}

void hidePages() {
    hub().onSetPageViewVisible(false);
}

} // namespace

namespace ui_conquer {

bool getFightState() {
    return flags->isFightState;
}

void setFightState(bool conquest) {
    flags->isFightState = conquest;
}

CUiConquer& page() {
    return hub().page<CUiConquer>(ActiveType::Conquer);
}

void coverSurroundings(bool covered) {
    // The menu bar may not exist, so the pointer is tested before use.
    if (CWidget* menuBar = layout_mgr::get("main"))
        menuBar->setTouchEnabled(!covered);
    hub().setTouthView(covered);
}

} // namespace ui_conquer

CUiConquer::CUiConquer(const std::string& layout)
    : CWidget(layout), mDraw({.stage = at("conquer_view"),
                              .vortexHost = at("effect_view"),
                              .hole = "images/effect/zhengfu_01/zhengfu_01.sam",
                              .holeOffset = {},
                              .stars = "images/effect/zhengfu_02/zhengfu_02.plist",
                              .button = at("button_panel_Clone.conquer"),
                              .caption = at("conquer.conquer_name"),
                              .captionStem = "loadui/widgets/words_conquer",
                              .highlightHost = at("ball_effect")}),
      mSlots(*this), mResult(
                         *this, at("but_view"), [this] { onResultClosed(); }, hidePages),
      mView(at("view")) {
    // A drag on the cover must not turn the hub's page.
    mView.setSendEvent(false);
    onTap("button_panel_Clone.conquer", &CUiConquer::onConquer);
    at("closed.level").setText(format("%d级开放", global::Slave.LimitLv));
    onTap("slave", [] { layout_mgr::switchState("conquer_slave"); });
    onTap("rescue", [] {
        layout_mgr::switchState("conquer_rescue");
        hidePages();
    });
}

void CUiConquer::enter(const std::string&, const std::string&) {
    const bool isOpen = player().lv() >= global::Slave.LimitLv;
    at("byconquer_view").setVisible(isOpen);
    at("closed").setVisible(!isOpen);
    // Below the required level nothing is requested and no shake is armed; only the notice with
    // the level is seen.
    if (!isOpen)
        return;
    network_mgr::send("CS_GetSlaveInfo");
    openEarnedSlots();
    onConquerInit();
    // setCovered(false) returns early when the cover is already hidden, so the surroundings are
    // freed here directly.
    ui_conquer::coverSurroundings(false);
    armShake();
}

// Undoes what would reach beyond the page: the running draw, the request lock, the shake, and the
// block on the menu bar and hub.
void CUiConquer::leave(const std::string&, const std::string&) {
    mDraw.stop();
    mRequest.release();
    shake::closeShake(this);
    setCovered(false);
}

void CUiConquer::process(double nowTick) {
    if (nowTick - mLastTime < 1)
        return;
    mLastTime = nowTick;
    mSlots.tick();
}

// If both levels are reached and no slot is open yet, both requests go out in one pass, slot 1
// first.
void CUiConquer::openEarnedSlots() {
    const int lv = player().lv();
    if (slaveSlots().empty() && lv >= global::Slave.SlaveSlot[1].lv)
        askToOpenSlaveSlot(1);
    if (!slaveSlots().has(2) && lv >= global::Slave.SlaveSlot[2].lv)
        askToOpenSlaveSlot(2);
}

void CUiConquer::armShake() {
    // The returned value says whether the shake stays armed. A shake while CUiPromoteWay is up is
    // ignored and keeps it; one made with energy of 1 or more uses it up, until enter() or
    // onResultClosed() arms it again.
    shake::shakeSpecifiedNumber(1, this, [this](int) {
        if (CUiPromoteWay::isUp())
            return true;
        // The question about energy leaves the shake armed.
        const bool staysArmed = player().energy() < 1;
        onConquer();
        return staysArmed;
    });
}

void CUiConquer::onConquerInit() {
    mDrawReady = true;
    mRequest.release();
    // showLaunch() hides these two layouts. They are brought back only if the hub is still the
    // current state, so as not to appear over another screen.
    if (layout_mgr::state() == "active") {
        layout_mgr::show("main");
        layout_mgr::show("active");
    }
    at("button_panel_Clone").setVisible(true);
    at("byconquer_view").setVisible(true);
    at("rescue").setTouchEnabled(true);
    setCovered(false);
    mResult.hide();
    at("shade").setVisible(false);
    mDraw.reset();
    mSlots.redraw();
}

void CUiConquer::setCovered(bool covered) {
    // The surroundings are touched only when the cover really changes.
    if (covered == mView.isVisible())
        return;
    mView.setVisible(covered);
    ui_conquer::coverSurroundings(covered);
}

void CUiConquer::showWaiting() {
    // Has to come first: it sets mDrawReady to true and resets the draw, which the next two lines
    // then mark as busy.
    onConquerInit();
    mDrawReady = false;
    mDraw.setReady(false);
}

void CUiConquer::showLaunch() {
    at("byconquer_view").setVisible(false);
    at("button_panel_Clone").setVisible(false);
    layout_mgr::hide("main");
    layout_mgr::hide("active");
}

void CUiConquer::onConquer() {
    if (!passesFeatureGate(global::Slave.LimitLv, "征服"))
        return;
    if (!hasEnergyToFight()) {
        // A tap on the button can get here with the shake already used up, so it is armed again if
        // needed.
        if (!shake::getIsShake(this))
            armShake();
        return;
    }
    // Drops a second tap or shake while a request or a draw is under way.
    if (!mDrawReady)
        return;
    showWaiting();
    // Engaged after showWaiting(), whose call to onConquerInit() releases the lock.
    mRequest.engage([this] { onConquerInit(); });
    // One that did not go out waits for the reconnect, and the page stays idle.
    if (!network_mgr::send("CS_GetSlave"))
        onConquerInit();
}

void CUiConquer::onQuestMatchPlayer(const RivalView& opponent) {
    // The answer may arrive after the player has moved to another screen or hub page; then no draw
    // is played and the page is put at rest.
    if (layout_mgr::state() != "active" || hub().onGetChoose() != ActiveType::Conquer)
        return onConquerInit();
    showWaiting();
    mDraw.start(opponent, {.onReveal = [this] { setCovered(true); },
                           .onRush = [this] { showLaunch(); },
                           .onFinished = [this] { startBattle(); }});
}

void CUiConquer::startBattle() {
    ui_conquer::setFightState(true);
    mRequest.engage([this] { onConquerInit(); });
    if (!network_mgr::send("CS_SlaveFight"))
        onConquerInit();
}

void CUiConquer::result() {
    // Keeps a shake from starting a new draw beneath the result; onResultClosed() arms it again.
    shake::closeShake(this);
    // Uses the report kept by onUpdataResult(), which must have been called before.
    mResult.showConquerOutcome(mReport, "征服奴隶成功", "征服失败");
    at("shade").setVisible(true);
    setCovered(true);
}

void CUiConquer::onResultClosed() {
    armShake();
    at("shade").setVisible(false);
    setCovered(false);
}

} // namespace qz
