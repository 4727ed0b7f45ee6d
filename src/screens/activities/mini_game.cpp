/*
 * Runs the end of a worm hole game, from the claim or the loss to the way back. A claim stores the
 * grade and sends it; the server's reply opens the reward panel, lights stars by the stored grade,
 * and after a pause flies the items to the bag before the worm hole opens again. A loss skips the
 * server and leads through a message box. Steps are chained by timers on this object and by engine
 * actions, so a fresh start has to stop both kinds.
 */
#include "screens/activities/mini_game.h"

#include "base/tick_mgr.h"
#include "consts/eopr.h"
#include "core/format.h"
#include "engine/action.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/sound.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "screens/activities/ui_active.h"

namespace qz {
namespace {

constexpr double kFailureDelay = 0.5;
constexpr double kPrizeDelay = 1;
constexpr double kPrizeSeconds = 3;
constexpr double kReturnDelay = 0.35;
constexpr double kStarSeconds = 0.4;
constexpr double kStarStartScale = 2;
constexpr int kStarCount = 3;
/// The heading of a reward that the server refused: the stars were earned, the reward was not.
constexpr const char* kRefusedHeading = "领取失败";

void returnToWormHole() {
    openActivity(ActiveType::WormHole);
}

} // namespace

// A clock made by of(3) starts at 2 seconds and 60 frames, so this returns true 180 times and
// false on the 181st call. Borrowing a second leaves 59 frames, because the borrowing call uses
// one up itself.
bool CUiMiniGame::Countdown::step() {
    if (point > 0)
        --point;
    else if (sec > 0)
        *this = {sec - 1, kFramesPerSecond - 1};
    else
        return false;
    return true;
}

void CUiMiniGame::Countdown::draw(Widget& seconds, Widget& frames) const {
    seconds.setNumber(sec);
    frames.setNumber(point);
}

// The won heading is read from the layout here, before onPrize can overwrite it with the refusal.
CUiMiniGame::CUiMiniGame(const std::string& layout, WormholesType type, std::string failureText)
    : CWidget(layout), mType(type), mFailureText(std::move(failureText)),
      mPrizePanel(at("prize_panel")), mWonHeading(at("prize_panel").at("title").text()) {}

void CUiMiniGame::enter(const std::string&, const std::string&) {
    tick_mgr::unregister(this);
    // Stars, flying icons and the delayed return run as actions, which cancelling the timers does
    // not reach. Both stop before onReSet, so nothing of the last game runs into the new one.
    stopAllActionsInTree();
    mPrizePanel.reset();
    mResult = WormholesAssess::Zero;
    onReSet();
}

void CUiMiniGame::leave(const std::string&, const std::string&) {
    tick_mgr::unregister(this);
}

void CUiMiniGame::endSignIn() {
    tick_mgr::unregister(this);
    stopAllActionsInTree();
    clearField();
    mPrizePanel.reset();
}

void CUiMiniGame::process(double) {
    stepFrame();
}

// The grade must be kept, as onStar takes it from mResult and not from the reply.
void CUiMiniGame::claim(WormholesAssess grade, std::optional<int> count) {
    // The game waits for its reward as long as it takes; the menu bar stays a way out.
    mResult = grade;
    const Value payload = Value::table({{"assess", grade}, {"type", mType}});
    // Without a count the key is left out, not sent as zero.
    if (count)
        payload.set("count", *count);
    network_mgr::send("CS_WormholesEnd", payload);
}

void CUiMiniGame::lose() {
    tick_mgr::after(kFailureDelay, this, &CUiMiniGame::onPromtFailure);
}

void CUiMiniGame::onPromtFailure() {
    sendBack(mFailureText);
}

void CUiMiniGame::sendBack(const std::string& text) {
    message::show("", text, "yes", this, [](const std::string&) { returnToWormHole(); });
}

/// A refused claim opens the panel too, after its code, with the stars that the game earned.
void CUiMiniGame::onWormholesEndRet(const Value& msgData) {
    tick_mgr::after(kPrizeDelay, this, &CUiMiniGame::onPrize, msgData);
}

void CUiMiniGame::onPrize(const Value& msgData) {
    clearField();
    const bool granted = msgData["result"] == Value(eopr::Ok);
    // Set on both outcomes, since the panel is reused and would otherwise keep the heading of an
    // earlier refusal.
    at("prize_panel").at("title").setText(granted ? mWonHeading : kRefusedHeading);
    mPrizePanel.open(PrizeView(msgData["prize"]));
    onStar();
    // The stars finish well within this wait: the third starts at 0.8 seconds and settles at 1.2.
    tick_mgr::after(kPrizeSeconds, this, &CUiMiniGame::onClosePrize);
}

void CUiMiniGame::onStar() {
    using namespace engine;
    const Action chime = call([this] { onPlayStarSound(); });
    for (int number = 1; number <= kStarCount; ++number) {
        // A grade of 2 lights stars 1 and 2 and leaves star 3 dark; the dark one appears without
        // the chime.
        const bool lit = number <= toInt(mResult);
        Widget& star = at("prize_panel").at(format("star_%d", number));
        star.setImage(lit ? global::starIcon.Light : global::starIcon.black);
        star.setVisible(false);
        star.setScale(kStarStartScale);
        star.run(sequence(delay(kStarSeconds * (number - 1)), show(), lit ? chime : Action(),
                          scaleTo(kStarSeconds, 1)));
    }
}

void CUiMiniGame::onPlayStarSound() {
    sound::playEffect(global::SoundEffect.star);
}

void CUiMiniGame::onClosePrize() {
    if (mPrizePanel.showsItems())
        onEquipMove();
    else
        returnToWormHole();
}

void CUiMiniGame::onEquipMove() {
    mPrizePanel.flyItems(root(), {}, [this] {
        // Starts when the last icon lands, so the icons are seen to arrive before the screen
        // changes.
        run(engine::sequence(engine::delay(kReturnDelay), engine::call(returnToWormHole)));
    });
}

} // namespace qz
