/*
 * Plays the draw as a chain in which each link starts the next: start() resets and picks, a timer
 * launches the heads, the last landing leads to the return, the arrival to the reveals and the
 * rush, and the end of the rush to onFinished. Timers are registered under this object and the
 * flights run as actions on the heads, so stop() can cut the chain at any link. The script stays
 * stored until the next start(), also because it names the boxes to hide.
 */
#include "screens/campaign/head_draw.h"

#include "base/tick_mgr.h"
#include "core/format.h"
#include "engine/action.h"
#include "interface/common_fun_display.h"
#include "interface/zorder.h"
#include "platform/random.h"

namespace qz {
namespace {

using namespace engine;

constexpr double kBallMoveTime = 1.5;
constexpr double kGrowTime = kBallMoveTime / 4;
constexpr double kBeginEnterTime = 0.1;
constexpr double kBallTrueMoveTime = 0.2;
constexpr double kRushDelay = 3;
constexpr double kRushTime = 0.35;
constexpr double kLaunchScale = 0.01;
constexpr double kRushScale = 5;

constexpr const char* kCentreEffect = "images/effect/fubenzhongjian_01/fubenzhongjian_01.sam";
/// The box that the frame animations are drawn for; they are stretched to the real one.
constexpr Size kFrameSize{240, 72};

/// Takes a copy, since the routine may start another draw and so replace itself.
void tell(std::function<void()> routine) {
    if (routine)
        routine();
}

} // namespace

const HeadDraw::Flight HeadDraw::kStageFlight{
    .origin = {320, 530},
    .landings = {{{{500, 590}, 0.85},
                  {{320, 710}, 0.8},
                  {{130, 590}, 0.8},
                  {{160, 390}, 0.95},
                  {{460, 400}, 1}}},
    .launchInterval = 0.1,
    .chosenScale = 1.2,
    .effectScale = 1.2,
};

const HeadDraw::Flight HeadDraw::kOpponentFlight{
    .origin = {320, 405},
    .landings = {{{{500, 470}, 0.6},
                  {{320, 590}, 0.6},
                  {{130, 470}, 0.65},
                  {{160, 270}, 0.7},
                  {{460, 280}, 0.7}}},
    .launchInterval = 0.2,
    .chosenScale = 0.8,
    .effectScale = 1.6,
};

// The centre effect is adopted by the heads' parent, so that the origin means the same point for
// both.
HeadDraw::HeadDraw(Widget& root, const Flight& flight)
    : mRoot(root), mFlight(flight),
      mCentre(head(1).parent()->adopt(common_fun::getFlashAnim(kCentreEffect, false), -1)) {
    mCentre.setPosition(mFlight.origin);
    reset();
}

void HeadDraw::start(Script script) {
    // Runs before the new script is stored, since hideReveals() finds the old draw's boxes through
    // the old script.
    reset();
    mScript = std::move(script);
    mChosen = platform::random::between(1, kHeadCount);
    tick_mgr::registerTimer(0, mFlight.launchInterval, this, &HeadDraw::onRadioDirect);
}

void HeadDraw::stop() {
    tick_mgr::unregister(this);
    for (int number = 1; number <= kHeadCount; ++number)
        head(number).stopAllActions();
    for (const Handle<>& effect : std::exchange(mEffects, {}))
        effect.remove();
}

void HeadDraw::reset() {
    stop();
    hideReveals();
    mHeadPointId = 1;
    mCentre.setVisible(false);
    for (int number = 1; number <= kHeadCount; ++number) {
        head(number).setRotation(0);
        head(number).at("out_line").setVisible(true);
        head(number).setVisible(false);
    }
}

Widget& HeadDraw::head(int number) const {
    return mRoot.at(format("head_%d", number));
}

bool HeadDraw::onRadioDirect() {
    const int number = mHeadPointId++;
    const bool isLast = number == kHeadCount;
    const Landing& landing = mFlight.landings.at(number - 1);

    Widget& flying = head(number);
    if (mScript.dress)
        mScript.dress(flying, number == mChosen);
    flying.setVisible(true);
    flying.setPosition(mFlight.origin);
    flying.setScale(kLaunchScale);
    // Two actions run at once: the head has grown after 0.375 s, while it flies for 1.5 s.
    flying.run(parallel(easeSineIn(scaleTo(kGrowTime, landing.scale)), fadeIn(kGrowTime)));
    // Flights take equally long, so the head launched last lands last and alone carries the
    // callback. In kStageFlight it starts 0.4 s after the first and lands 1.5 s later.
    flying.run(sequence(easeBackOut(moveTo(kBallMoveTime, landing.point)),
                        isLast ? call([this] { onLastLanded(); }) : Action()));
    return !isLast;
}

void HeadDraw::onLastLanded() {
    // Scheduled before the routine is told: if that starts a new draw, stop() drops this timer
    // too, where the reverse order would let it loose on the new draw. onEnterRaid() and
    // onArrived() also tell last.
    tick_mgr::after(kBeginEnterTime, this, &HeadDraw::onEnterRaid);
    tell(mScript.onLanded);
}

void HeadDraw::onEnterRaid() {
    for (int number = 1; number <= kHeadCount; ++number)
        if (number != mChosen)
            head(number).run(sequence(fadeOut(kBallTrueMoveTime), hide()));

    Widget& chosen = head(mChosen);
    chosen.at("out_line").setVisible(false);
    // Moves for 0.2 s and then scales for 0.2 s, so the arrival comes 0.4 s after the turn.
    chosen.run(sequence(moveTo(kBallTrueMoveTime, mFlight.origin),
                        scaleTo(kBallTrueMoveTime, mFlight.chosenScale),
                        call([this] { onArrived(); })));

    if (!mScript.headEffect.empty()) {
        auto& effect =
            chosen.adopt(common_fun::getFlashAnim(mScript.headEffect, false), zorder::EffectLayer3);
        effect.setPosition(chosen.size().centre());
        effect.setScale(mFlight.effectScale);
        effect.play(common_fun::kEffectSection);
        mEffects.emplace_back(effect);
    }
    tell(mScript.onReturn);
}

void HeadDraw::onArrived() {
    mCentre.setVisible(true);
    mCentre.play(common_fun::kEffectSection);
    for (const Reveal& step : mScript.reveals)
        tick_mgr::after(step.delay, this, [this, step] { reveal(step); });
    // Reveals due after these 3 s do not show, because rush() drops the timers that are still
    // waiting.
    tick_mgr::after(kRushDelay, this, &HeadDraw::rush);
    tell(mScript.onArrived);
}

void HeadDraw::reveal(const Reveal& step) {
    if (step.frame.empty())
        return showBox(step);

    const Widget& box = mRoot.at(step.box);
    auto& frame = common_fun::playEffectOnce(*box.parent(), step.frame, box.bounds().centre(),
                                             zorder::EffectLayer3, [this, step] { showBox(step); });
    // A box of 480 by 72 stretches the frame by 2 across and 1 down.
    frame.setScale(box.size().width / kFrameSize.width, box.size().height / kFrameSize.height);
    mEffects.emplace_back(frame);
}

void HeadDraw::showBox(const Reveal& step) {
    Widget& box = mRoot.at(step.box);
    box.setVisible(true);
    if (step.fill)
        step.fill(box);
}

void HeadDraw::rush() {
    // Stops first, since a reveal still waiting would otherwise bring its box back after
    // hideReveals().
    stop();
    hideReveals();
    Widget& chosen = head(mChosen);
    chosen.at("out_line").setVisible(true);
    chosen.run(sequence(parallel(scaleTo(kRushTime, kRushScale), fadeOut(kRushTime)), call([this] {
                            mCentre.setVisible(false);
                            tell(mScript.onFinished);
                        })));
    tell(mScript.onRush);
}

void HeadDraw::hideReveals() {
    for (const Reveal& step : mScript.reveals)
        mRoot.at(step.box).setVisible(false);
}

} // namespace qz
