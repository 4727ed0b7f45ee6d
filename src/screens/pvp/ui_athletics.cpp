/*
 * Runs the arena page from the idle podium through the draw to the battle. A tap or a shake calls
 * `onShakeFight`, which puts the page into waiting and asks for an opponent; `onQuestMatchPlayer`
 * starts the draw, and its end leads to `startBattle`. `mIsAthletics` is true only while the page
 * is idle and blocks a second request. `onAthleticsSet` is the way back to idle from any point,
 * including failures.
 */
#include "screens/pvp/ui_athletics.h"

#include "base/import.h"
#include "core/format.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/shake.h"
#include "network/network_mgr.h"
#include "rules/global.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/ui_promoteway.h"
#include "screens/pvp/rank_face.h"
#include "screens/pvp/ui_athletics_state.h"
#include "settings/system_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiAthletics> kScreenClass("ui_athletics.CUiAthletics");

constexpr int kPodiumPlaces = 3;

// Kept outside the screen object and reached through the functions in `ui_athletics`.
// `startBattle` sets both values before a battle.
struct Flags {
    bool isFightState = false;
    std::string isReturnState = "athletics";
};

const Module<Flags> flags("interface.ui.ui_athletics");

bool isShownState() {
    return layout_mgr::state() == "athletics";
}

CUiAthleticsState& statusPanel() {
    return layout_mgr::get<CUiAthleticsState>();
}

} // namespace

namespace ui_athletics {

bool getAthFightState() {
    return flags->isFightState;
}

void setAthFightState(bool ownChallenge) {
    flags->isFightState = ownChallenge;
}

std::string getReturnState() {
    return flags->isReturnState;
}

void setReturnState(std::string state) {
    flags->isReturnState = std::move(state);
}

} // namespace ui_athletics

CUiAthletics::CUiAthletics(const std::string& layout)
    : CWidget(layout), mDraw({.stage = at("draw"),
                              .vortexHost = at("athletics_view"),
                              .hole = "images/effect/fubenheidong_01/fubenheidong_01.sam",
                              .holeOffset = {0, 50},
                              .stars = "images/effect/fubenheidong_02/fubenheidong_02.plist",
                              .button = at("ball"),
                              .caption = at("ball.athletics"),
                              .captionStem = "loadui/widgets/words_athletics",
                              .highlightHost = at("ball_effect")}),
      mView(at("view")) {
    onTap("ball", &CUiAthletics::onShakeFight);
    onTap("athletics_rank", [] { layout_mgr::switchState("athletics_rank"); });
    onTap("nowaday", [] { layout_mgr::switchState("athletics_nowaday"); });
    for (int rank = 1; rank <= kPodiumPlaces; ++rank)
        onTap(format("CheckBox_%d", rank), askForRankedLineup, rank);
    // The podium stays hidden until `onAthleticsSet` shows it.
    showFaces(false);
}

// Coming back from a lineup resets only a page that was not idle, and sends nothing. Otherwise the
// level gate decides: if it passes, the page is set up and the shake armed, except after a battle
// or under a popup.
void CUiAthletics::enter(const std::string&, const std::string& previous) {
    mDraw.stars().start();
    if (previous == "lineup_info") {
        // Leaving has stopped whatever draw was under way.
        if (!mIsAthletics)
            onAthleticsSet();
    } else if (passesFeatureGate(global::Match.LimitLv, "竞技")) {
        if (!previous.empty())
            onInit();
        // Also on the OK of an error box, which leaves a waiting ball grey and untouchable.
        mDraw.setCaptionReady(true);
        // The OK of an error box enters again, maybe under one of the panel's popups.
        if (previous != "combat" && !statusPanel().hasPopup())
            setShakeFight(true);
    } else if (!previous.empty()) {
        // A refused player goes back to where they came from; with no previous state there is
        // nowhere to go.
        layout_mgr::switchState(previous);
    }

    // The result is shown only on the way back from combat, and only if that battle belongs to the
    // arena.
    const combat_mgr::Battle* battle = combat_mgr::getCurrent();
    if (battle && previous == "combat" && battle->info.result == "athletics")
        statusPanel().onResult();
}

// The shake is disarmed here, so shaking the device on another page starts no fight.
void CUiAthletics::leave(const std::string&, const std::string&) {
    mDraw.stars().stop();
    mDraw.stop();
    mRequest.release();
    setShakeFight(false);
}

void CUiAthletics::onInit() {
    onAthleticsSet();
    network_mgr::send("CS_QueryMatchRank");
    network_mgr::send("CS_EnterMatch");
}

void CUiAthletics::onAthleticsSet() {
    mIsAthletics = true;
    mRequest.release();
    mDraw.reset();
    mView.setVisible(false);
    showFaces(true);
    showSurroundings(true);
    statusPanel().setButtonTouchTrue();
}

// A place without a holder is drawn too and then hidden.
void CUiAthletics::rankInfo() {
    for (int rank = 1; rank <= kPodiumPlaces; ++rank) {
        const RivalView holder = ranking().at(rank);
        drawBoardFace(at("athletics_view"), rank, holder).setVisible(bool(holder));
    }
}

void CUiAthletics::showFaces(bool shown) {
    for (int rank = 1; rank <= kPodiumPlaces; ++rank)
        at(format("athletics_view.face_%d", rank)).setVisible(shown);
}

// Going through idle first clears what an earlier draw left behind; the lines after it then turn
// off what idle turned on. In the opposite order the page would end up ready.
void CUiAthletics::showWaiting() {
    onAthleticsSet();
    mIsAthletics = false;
    mDraw.setReady(false);
    showFaces(false);
    statusPanel().setButtonTouchFalse();
}

void CUiAthletics::showSurroundings(bool shown) {
    at("ImageView_Clone").setVisible(shown);
    // A step of the draw can arrive when another state is shown; the shared panels are then left
    // alone.
    if (!isShownState())
        return;
    for (const char* name : {"main", "athletics_state"})
        shown ? layout_mgr::show(name) : layout_mgr::hide(name);
}

// Arming while another state is shown disarms instead. A shake under the ways to grow stronger
// starts no fight.
void CUiAthletics::setShakeFight(bool armed) {
    if (!armed || !isShownState())
        return shake::closeShake(this);
    shake::shakeSpecifiedNumber(1, this, [this](int) {
        if (CUiPromoteWay::isUp())
            return true;
        onShakeFight();
        return false;
    });
}

// The player in first place has nobody to challenge and gets a message. The page goes into waiting
// before the request is sent, so a failed send can simply return it to idle.
void CUiAthletics::onShakeFight() {
    if (arena().rank() == 1)
        return prompt::show(settings::OpResult.at(eopr::ArenaTopRank).desc);
    if (!hasEnergyToFight() || !mIsAthletics)
        return;
    // A refused draw is shown by the link; the screen waits until it is entered again.
    showWaiting();
    // One that did not go out waits for the reconnect, and the screen stays idle.
    if (!network_mgr::send("CS_QuestMatchPlayer"))
        onAthleticsSet();
}

void CUiAthletics::onQuestMatchPlayer(const RivalView& opponent) {
    if (!isShownState())
        return;
    // Set again even if the page is already waiting, because entering it in the meantime may have
    // made it idle.
    showWaiting();
    mMatchPlayer = opponent;
    mDraw.start(opponent, {.onReveal = [this] { mView.setVisible(true); },
                           .onRush = [this] { showSurroundings(false); },
                           .onFinished = [this] { startBattle(); }});
}

void CUiAthletics::startBattle() {
    ui_athletics::setAthFightState(true);
    ui_athletics::setReturnState("athletics");
    // Engaged before the battle is requested. If `combat` refuses, `onAthleticsSet` releases it
    // again and the page is idle.
    mRequest.engage([this] { onAthleticsSet(); });
    if (!combat_mgr::combat(CombatType::Pvp, mMatchPlayer.rank()))
        onAthleticsSet();
}

} // namespace qz
