/*
 * Plays a round in which three clocks run down and the time left on the tapped bombs is added up
 * for the grade. onReSet() arms the bombs, and stepFrame() runs the clocks until mIsBomb or mIsDef
 * is set. onDetectionBomb() then settles the round through lose() or claim(). It is reached from
 * the end of the explosion, from the touch that finds no clock running, or from a fallback timer.
 */
#include "screens/activities/ui_def_bomb.h"

#include <algorithm>
#include <utility>

#include "base/tick_mgr.h"
#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "platform/random.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiDefBomb> kScreenClass("ui_def_bomb.CUiDefBomb");

constexpr int kBombCount = 3;
constexpr int kShortestFuse = 6;
constexpr int kLongestFuse = 10;
/// After the longest fuse, in case the explosion's end is never reported.
constexpr int kFallbackSeconds = 2;

/// The most whole seconds that may be left for three stars, and for two.
constexpr struct {
    int down = 3;
    int up = 7;
} kGoal;

// The seconds are the sum over all bombs: 3 still earns three stars, 7 earns two and 8 earns one.
WormholesAssess gradeFor(int secondsLeft) {
    if (secondsLeft <= kGoal.down)
        return WormholesAssess::Three;
    return secondsLeft <= kGoal.up ? WormholesAssess::Two : WormholesAssess::One;
}

} // namespace

CUiDefBomb::CUiDefBomb(const std::string& layout)
    : CUiMiniGame(layout, WormholesType::RemoveBoom, "骚年，拆个炸弹都这么慢你难不难！"),
      mBomnAnim(adopt(common_fun::getFlashAnim("images/effect/chaidanjiemian/chaidanjiemian.sam",
                                               false, [this] { onDetectionBomb(); }),
                      zorder::EffectLayer0)) {
    mBomnAnim.setPosition(engine::kDesignSize.centre());
    for (int number = 1; number <= kBombCount; ++number) {
        Widget& bomb = at(format("bomb_%d", number));
        auto& glow =
            common_fun::addLoopingEffect(bomb, "images/effect/zhadanguang_01/zhadanguang_01.sam",
                                         bomb.size().centre(), zorder::EffectLayer0);
        // The size is read before the push_back, so it is the index this bomb is about to get.
        // onDefBomb() uses it to find the entry.
        assignWidgetEvent(bomb, &CUiDefBomb::onDefBomb, mBomb.size());
        mBomb.push_back({&bomb, &glow});
    }
}

void CUiDefBomb::onReSet() {
    int longest = 0;
    for (Bomb& bomb : mBomb) {
        const int seconds = platform::random::between(kShortestFuse, kLongestFuse);
        longest = std::max(longest, seconds);
        bomb.time = Countdown::of(seconds);
        bomb.counting = true;
        bomb.widget->setVisible(true);
        bomb.widget->setTouchEnabled(true);
        bomb.widget->at("defused").setVisible(false);
        bomb.glow->play(common_fun::kEffectSection, engine::Animation::Playback::Loop);
    }
    drawClocks();
    at("last_sec").setVisible(false);
    // Played once, the explosion holds its last frame: it would cover the new bombs.
    mBomnAnim.stop();
    mLastTime = 0;
    mIsBomb = mIsDef = mIsSendBombMessage = false;
    // Fuses of 6, 8 and 10 seconds set the timer to 12, by which time every clock has either been
    // stopped or run out.
    tick_mgr::after(longest + kFallbackSeconds, this, &CUiDefBomb::onDetectionBomb);
}

void CUiDefBomb::leave(const std::string& state, const std::string& next) {
    CUiMiniGame::leave(state, next);
    // stepFrame() passes over bombs that aren't counting, so none can go off once the game has
    // been left.
    for (Bomb& bomb : mBomb)
        bomb.counting = false;
}

void CUiDefBomb::endSignIn() {
    CUiMiniGame::endSignIn();
    mBomnAnim.stop();
    for (Bomb& bomb : mBomb)
        bomb.counting = false;
}

void CUiDefBomb::stepFrame() {
    // Either flag freezes the clocks, so the remaining bombs keep their time while the explosion
    // plays.
    if (mIsBomb || mIsDef)
        return;
    for (Bomb& bomb : mBomb) {
        // A step() that returns false means the fuse has run out. The loop still goes on, so the
        // other clocks take their step in the same frame, and drawClocks() then shows them all at
        // the same moment.
        if (bomb.counting && !bomb.time.step()) {
            bomb.counting = false;
            mIsBomb = true;
            mBomnAnim.play(common_fun::kEffectSection);
        }
    }
    drawClocks();
}

void CUiDefBomb::drawClocks() {
    for (const Bomb& bomb : mBomb)
        bomb.time.draw(bomb.widget->at("second"), bomb.widget->at("point"));
}

void CUiDefBomb::clearField() {
    for (const Bomb& bomb : mBomb)
        bomb.widget->setVisible(false);
}

void CUiDefBomb::onDefBomb(Widget&, WidgetEvent event, std::size_t index) {
    // Only a release on a running clock defuses. Other events fall through to the check below.
    if (Bomb& bomb = mBomb.at(index); event == WidgetEvent::Release && bomb.counting)
        defuse(bomb);
    // Any touch may find the last clock stopped, an exploded bomb's included.
    const auto counting = [](const Bomb& b) { return b.counting; };
    if (std::none_of(mBomb.begin(), mBomb.end(), counting)) {
        mIsDef = true;
        onDetectionBomb();
    }
}

void CUiDefBomb::defuse(Bomb& bomb) {
    bomb.counting = false;
    bomb.glow->stop();
    bomb.widget->setTouchEnabled(false);
    bomb.widget->at("defused").setVisible(true);

    // The sum is kept in frames so that no fraction is lost between bombs. Stops at 1 second 5
    // frames and 2 seconds 4 frames add up to 3 * kFramesPerSecond + 9.
    mLastTime += bomb.time.sec * kFramesPerSecond + bomb.time.point;
    at("last_sec").setVisible(true);
    Countdown::ofFrames(mLastTime).draw(at("last_sec"), at("last_point"));
}

void CUiDefBomb::onDetectionBomb() {
    // Whichever caller comes first cancels the fallback timer, so it can't settle the round again.
    tick_mgr::unregister(this, &CUiDefBomb::onDetectionBomb);
    // mIsBomb is tested before mIsDef: defusing the rest after an explosion still loses. The
    // exchange returns the old flag, so lose() runs once even if both the last touch and the
    // animation's end arrive here.
    if (mIsBomb) {
        if (!std::exchange(mIsSendBombMessage, true))
            lose();
        for (const Bomb& bomb : mBomb)
            bomb.glow->stop();
    } else if (mIsDef) {
        // Leftover frames are cut off, so 3 seconds and some frames still count as 3 and earn
        // three stars.
        claim(gradeFor(mLastTime / kFramesPerSecond));
    }
}

} // namespace qz
