/*
 * Plays a worm-hole crossing: a reel of pictures that stops on an event named by the server,
 * followed by that event. A tap or a shake leads to cross(), which sends the request; the reply
 * sets mEventId, and timers then carry the reel through slowReel(), crawlReel(), stopReel() and
 * dispatch(). From there a game opens, the outcome is asked for, or the empty panel shows.
 * endCrossing() resets the page and arms the shake again. The timers are registered to this page,
 * so enter() and leave() can cancel the whole chain.
 */
#include "screens/activities/ui_worm_hole.h"

#include "base/log.h"
#include "base/tick_mgr.h"
#include "consts/game_set.h"
#include "engine/action.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/scene.h"
#include "interface/shake.h"
#include "interface/sound.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/activities/start_button.h"
#include "screens/activities/ui_active.h"
#include "screens/battle/ui_promoteway.h"
#include "screens/shell/ui_potion_prompts.h"

namespace qz {
namespace {

/// By WormholesType.
const global::Paths kWormHoleImage{
    "loadui/widgets/words_wormhole_empty.png",    "loadui/widgets/words_wormhole_guess.png",
    "loadui/widgets/words_wormhole_hamster.png",  "loadui/widgets/words_wormhole_bomb.png",
    "loadui/widgets/words_wormhole_treasure.png", "loadui/widgets/words_wormhole_copy.png",
};

/// Seconds in each of the reel's three phases.
struct Phases {
    double Begin;
    double Middle;
    double End;
};
// Seconds between two pictures. The last picture of the middle phase is about 0.2 seconds old at
// most when the end phase starts, so after that phase's 0.5 seconds it is about 0.7 old, short of
// 0.8, and stays up until stopReel() puts in the result.
constexpr Phases kSpeedPoint{0.08, 0.2, 0.8};
constexpr Phases kChangeTimePoint{1.5, 1.2, 0.5};

constexpr double kReelStartScale = 0.01;
constexpr double kReelGrowSeconds = 2;
/// Before the dispatch, and before either panel opens.
constexpr double kPause = 0.5;
constexpr double kPanelSeconds = 2;
constexpr double kRearmSeconds = 1;

/// From the middle of the panel.
constexpr engine::Vec2 kHoleOffset{-20, 65};
constexpr engine::Vec2 kPullOffset{-20, 25};

engine::Animation& addEffect(Widget& panel, const char* path, engine::Vec2 offset, int z) {
    return common_fun::addLoopingEffect(panel, path, panel.size().centre() + offset, z);
}

engine::ParticleSystem& addParticles(Widget& panel) {
    auto& particles =
        panel.add<engine::ParticleSystem>("images/effect/fubenheidong_02/fubenheidong_02.plist");
    particles.setPosition(panel.size().centre() + kPullOffset);
    particles.setZ(zorder::EffectLayer2);
    return particles;
}

void openGame(const char* state) {
    layout_mgr::switchState(state);
    layout_mgr::get<CUiActive>().onSetPageViewVisible(false);
}

} // namespace

CUiWormHole::CUiWormHole(const std::string& layout)
    : CWidget(layout), mNonePrompt(at("none_panel")), mEvents(at("event")),
      mGetMessagePanel(at("get_message")), mGoldBoxPrompt(at("gold_box_panel")),
      mParticleSystem(addParticles(at("worm_hole_panel"))),
      mAbsorbEvent(addEffect(at("worm_hole_panel"),
                             "images/effect/chongdongshuchu_01/chongdongshuchu_01.sam", kPullOffset,
                             zorder::EffectLayer3)),
      mEquipNodeZOrder(at("worm_hole_panel").at("button").z()) {
    addEffect(at("worm_hole_panel"), "images/effect/chongdongshuchu/chongdongshuchu.sam",
              kHoleOffset, zorder::EffectLayer1);
    markStartButton(*this);
    onTap("use", &CUiWormHole::onUse);
    reset();
}

void CUiWormHole::enter(const std::string&, const std::string&) {
    // Set before endCrossing(), whose armShake() does nothing while this is false.
    mIsChosen = true;
    // A reply that came while the page was closed may have started the reel's timers, which would
    // run on into the new visit.
    tick_mgr::unregister(this);
    mParticleSystem.start();
    endCrossing();
}

void CUiWormHole::leave(const std::string&, const std::string&) {
    mIsChosen = false;
    mParticleSystem.stop();
    mEvents.setVisible(false);
    mAbsorbEvent.stop();
    tick_mgr::unregister(this);
    mEventId = {};
    shake::closeShake(this);
}

void CUiWormHole::reset() {
    mGoldBoxPrompt.reset();
    mNonePrompt.setVisible(false);
    mEvents.setVisible(false);
    mGetMessagePanel.setVisible(false);
    mAbsorbEvent.stop();
    mSpeed.reset();
    mEventId = {};
    mCanEnter = true;
}

void CUiWormHole::endCrossing() {
    reset();
    armShake();
}

void CUiWormHole::armShake() {
    // A timer, a closing prompt or the end of a flight may lead here after the page was left, when
    // a shake must not start a crossing.
    if (!mIsChosen)
        return;
    shake::shakeSpecifiedNumber(1, this, [this](int) {
        onShake();
        return false;
    });
}

// The wait keeps one long shake from bringing up the same refusal again at once.
void CUiWormHole::armShakeSoon() {
    tick_mgr::after(kRearmSeconds, this, &CUiWormHole::armShake);
}

// Starting a crossing

void CUiWormHole::onShake() {
    if (CUiPromoteWay::isUp())
        return;
    if (passesLevelGate(GameSet.ActivePlayerLv.WormHole, "虫洞%d级开放，请您尽快提升等级！"))
        cross();
    else
        armShakeSoon();
}

void CUiWormHole::onUse() {
    if (passesLevelGate(GameSet.ActivePlayerLv.WormHole, "虫洞%d级开放,请您尽快提升等级！"))
        cross();
}

void CUiWormHole::cross() {
    if (player().energy() <= 0) {
        offerEnergy();
        return;
    }
    // False from the request until reset(), so that a tap or shake in mid-crossing sends no second
    // request.
    if (!mCanEnter)
        return;
    mAbsorbEvent.play(common_fun::kEffectSection, engine::Animation::Playback::Loop);
    sound::playEffect(global::SoundEffect.turntable);
    mCanEnter = false;
    mGetMessagePanel.setVisible(true);
    request("CS_WormholesBegin");
}

void CUiWormHole::offerEnergy() {
    // Both answers to the prompt arm the shake again, since the shake that led here is spent.
    // goAndGet holds its own copy of this lambda, as it may run after offerEnergy() has returned.
    const auto close = [this] {
        armShakeSoon();
        return true;
    };
    const auto goAndGet = [close] {
        offerItemShop("缺少道具：精力药水！是否前往商城购买?");
        return close();
    };
    prompt::energyNonePrompt(this, {goAndGet, close});
}

void CUiWormHole::request(std::string_view name, const Value& payload) {
    // A refused crossing or fight keeps the page waiting until it is entered again; a refused
    // gold box comes back as its reply and closes like a granted one. The box's panel must close
    // before the next crossing: its reset would end that crossing's reel.
    network_mgr::send(name, payload);
}

// The reel

void CUiWormHole::onWormholesBeginRet(const Value& msgData) {
    // The outcome is fixed before the reel turns; the pictures up to stopReel() are only for show.
    mEventId = msgData["type"].asEnum<WormholesType>();
    mSpeed = kSpeedPoint.Begin;
    mNonePrompt.setVisible(false);
    mEvents.setVisible(true);
    mEvents.stopAllActions();
    mEvents.setScale(kReelStartScale);
    mEvents.run(engine::scaleTo(kReelGrowSeconds, 1));
    tick_mgr::after(kChangeTimePoint.Begin, this, &CUiWormHole::slowReel);
}

void CUiWormHole::process(double nowTick) {
    // An empty mSpeed means that the reel stands still.
    if (!mSpeed || nowTick - mLastTime <= *mSpeed)
        return;
    mLastTime = nowTick;
    // Runs from 1 to 6 and round again: 5 gives 6, and 6 gives 1.
    mImageId = mImageId % kWormHoleImage.size() + 1;
    mEvents.setImage(kWormHoleImage[mImageId]);
}

void CUiWormHole::slowReel() {
    mSpeed = kSpeedPoint.Middle;
    tick_mgr::after(kChangeTimePoint.Middle, this, &CUiWormHole::crawlReel);
}

void CUiWormHole::crawlReel() {
    mSpeed = kSpeedPoint.End;
    tick_mgr::after(kChangeTimePoint.End, this, &CUiWormHole::stopReel);
}

void CUiWormHole::stopReel() {
    // Without this, process() would turn the reel on past the result.
    mSpeed.reset();
    mAbsorbEvent.stop();
    mEvents.setImage(kWormHoleImage[mEventId]);
    tick_mgr::after(kPause, this, &CUiWormHole::dispatch);
}

// The events

void CUiWormHole::dispatch() {
    log::info("Worm hole event: %d", mEventId);
    // The player may have turned to another activity by now, and a game must not open over it.
    if (layout_mgr::get<CUiActive>().onGetChoose() != ActiveType::WormHole)
        return;
    switch (mEventId) {
    case WormholesType::FingerGuess:
        return openGame("finger_guessing");
    case WormholesType::Bonga:
        return openGame("hit_susliks");
    case WormholesType::RemoveBoom:
        return openGame("def_bomb");
    case WormholesType::GoldBox:
    case WormholesType::Fight:
        return request("CS_WormholesEnd", Value::table({{"type", mEventId}}));
    default:
        tick_mgr::after(kPause, this, &CUiWormHole::showNothing);
    }
}

void CUiWormHole::showNothing() {
    mNonePrompt.setVisible(true);
    mEvents.setVisible(false);
    tick_mgr::after(kPanelSeconds, this, &CUiWormHole::endCrossing);
}

void CUiWormHole::onWormholesEndRet(const Value& msgData) {
    mEvents.setVisible(false);
    tick_mgr::after(kPause, this, &CUiWormHole::openGoldBox, msgData["prize"]);
}

void CUiWormHole::openGoldBox(const Value& prize) {
    mGoldBoxPrompt.open(PrizeView(prize));
    tick_mgr::after(kPanelSeconds, this, &CUiWormHole::closeGoldBox);
}

void CUiWormHole::closeGoldBox() {
    // The flight ends the crossing when it is over. With no items to fly, the crossing has to be
    // ended directly, or mCanEnter would stay false.
    if (mGoldBoxPrompt.showsItems())
        mGoldBoxPrompt.flyItems(scene::instance(), mEquipNodeZOrder + 1, [this] { endCrossing(); });
    else
        endCrossing();
}

} // namespace qz
