/*
 * Plays rock-paper-scissors over three rounds against three drawn opponents, and the number of
 * wins becomes the grade. onReSet() draws the opponents, onGusee() plays a round, and
 * onEndFinger() moves on to the next or finishes through onFingerChoose(). mCount is the current
 * round, counted from 1, and mCanGuess is the lock that keeps taps out while a round is being
 * shown.
 */
#include "screens/activities/ui_finger_guessing.h"

#include "base/algo.h"
#include "base/log.h"
#include "core/format.h"
#include "engine/action.h"
#include "interface/common_fun_display.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "platform/random.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "settings/item_tables.h"
#include "settings/worm_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiFingerGuessing>
    kScreenClass("ui_finger_guessing.CUiFingerGuessing");

/// Rounds, opponents, gestures and progress stars.
constexpr int kFingerChooseCount = 3;
constexpr double kThrowSeconds = 0.3;
constexpr double kSpinSeconds = 0.2;
constexpr double kFullTurn = 360;
constexpr double kVerdictSeconds = 1;

/// Each gesture beats the next one, and the last the first.
bool beats(FingerGuessType gesture, FingerGuessType other) {
    // For gesture 1 the result is 2, so 1 beats 2. For gesture 3 it is 3 % 3 + 1 = 1, which closes
    // the circle.
    return toInt(gesture) % kFingerChooseCount + 1 == toInt(other);
}

FingerGuessType randomGesture() {
    // Up to 40 is stone, 41 to 60 scissor and the rest cloth, so scissor comes up about half as
    // often as either of the others.
    const int percent = platform::random::between(1, 100);
    if (percent <= 40)
        return FingerGuessType::Stone;
    return percent <= 60 ? FingerGuessType::Scissor : FingerGuessType::Cloth;
}

void throwHand(Widget& hand, FingerGuessType gesture, engine::Vec2 from, engine::Vec2 to,
               double turn) {
    hand.setImage(global::fingerGuessIcon[gesture]);
    hand.setVisible(true);
    // Position and rotation are set afresh, so a throw doesn't depend on where the last one left
    // the hand. The spin ends 0.1 seconds before the flight does.
    hand.setPosition(from);
    hand.setRotation(0);
    hand.run(
        engine::parallel(engine::moveTo(kThrowSeconds, to), engine::rotateBy(kSpinSeconds, turn)));
}

} // namespace

CUiFingerGuessing::CUiFingerGuessing(const std::string& layout)
    : CUiMiniGame(layout, WormholesType::FingerGuess, "骚年，你手气真难，继续挑战虫洞吧！"),
      mWinOrLost(at("result")), mEnemyFinger(at("enemy_finger")), mMyFinger(at("my_finger")),
      mEnemyRest(mEnemyFinger.position()), mMyRest(mMyFinger.position()) {
    for (int gesture = 1; gesture <= kFingerChooseCount; ++gesture)
        onTap(format("my_%d", gesture), &CUiFingerGuessing::onGusee,
              static_cast<FingerGuessType>(gesture));
}

void CUiFingerGuessing::onReSet() {
    mCount = 1;
    mWins = 0;
    hideThrow();
    drawProgress();
    at("my.image").setImage(global::playerIcon[player().icon()]);
    at("my.name").setText(player().name());

    const int opponents = settings::FingerGuessRule.size();
    mCanGuess = opponents >= kFingerChooseCount;
    // This guards the draw below, which needs three opponents to choose from. With only two in the
    // table the player is sent back, and mCanGuess stays false so that taps do nothing.
    if (!mCanGuess) {
        log::error("settings/FingerGuessRule.csv needs at least %d opponents", kFingerChooseCount);
        sendBack("猜拳数据错误,请重试!");
        return;
    }
    mEnemyId = algo::genRandoms(1, opponents, kFingerChooseCount).value();
    int round = 1;
    // Round 1 gets the first drawn id, the same pairing onEnemyFinger() uses with mCount - 1.
    for (const int id : mEnemyId) {
        const auto& hero = settings::Item.at(settings::FingerGuessRule.at(id).typeId);
        Widget& portrait = enemy(round++);
        portrait.setImage(hero.icon);
        portrait.setGrey(false);
        drawItemName(portrait.at("name"), hero);
    }
}

Widget& CUiFingerGuessing::enemy(int round) const {
    return at(format("enemy_%d", round));
}

void CUiFingerGuessing::drawProgress() {
    for (int number = 1; number <= kFingerChooseCount; ++number) {
        // Stars count wins, not rounds: wins in rounds 1 and 3 light stars 1 and 2. After the last
        // round mCount is 4, and no opponent keeps the turn mark.
        at(format("progress.star_%d.star", number))
            .setImage(number <= mWins ? global::starIcon.Light : global::starIcon.black);
        enemy(number).at("turn").setVisible(number == mCount);
    }
}

void CUiFingerGuessing::hideThrow() {
    mEnemyFinger.setVisible(false);
    mMyFinger.setVisible(false);
    mWinOrLost.setVisible(false);
}

FingerGuessType CUiFingerGuessing::onEnemyFinger() const {
    const int id = mEnemyId.at(static_cast<std::size_t>(mCount - 1));
    const FingerGuessType rule = settings::FingerGuessRule.at(id).rule;
    // An opponent with a rule plays that gesture every time, and only None leaves it to chance.
    return rule == FingerGuessType::None ? randomGesture() : rule;
}

void CUiFingerGuessing::onGusee(FingerGuessType mine) {
    if (!mCanGuess)
        return;
    // Locked at once, until onEndFinger() opens the next round. A second tap during the verdict
    // would otherwise play the same round again and could count another win.
    mCanGuess = false;
    const FingerGuessType theirs = onEnemyFinger();
    throwHand(mEnemyFinger, theirs, enemy(mCount).position(), mEnemyRest, -kFullTurn);
    throwHand(mMyFinger, mine, at(format("my_%d", mine)).position(), mMyRest, kFullTurn);

    // A draw uses up the round like a defeat: mWins stays as it is and the round isn't repeated.
    if (mine == theirs) {
        mWinOrLost.setImage(global::fingerGuessImage.Flat);
    } else if (beats(mine, theirs)) {
        mWinOrLost.setImage(global::fingerGuessImage.Win);
        ++mWins;
    } else {
        mWinOrLost.setImage(global::fingerGuessImage.Fail);
    }
    mWinOrLost.setVisible(true);
    // The round ends only after the blink. That takes 1 second, so the 0.3 second throw has landed
    // before hideThrow() removes the hands.
    mWinOrLost.run(engine::sequence(engine::blink(kVerdictSeconds, 1),
                                    engine::call([this] { onEndFinger(); })));
}

void CUiFingerGuessing::onEndFinger() {
    hideThrow();
    // The opponent is greyed out before mCount moves on, since enemy(mCount) must still be the one
    // just played.
    enemy(mCount).setGrey(true);
    common_fun::setNameColor(enemy(mCount).at("name"), Quality::White);
    ++mCount;
    drawProgress();
    // After the third round the lock stays shut, and only onReSet() opens it again.
    if (mCount <= kFingerChooseCount)
        mCanGuess = true;
    else
        onFingerChoose();
}

void CUiFingerGuessing::onFingerChoose() {
    if (mWins == 0)
        lose();
    else
        claim(static_cast<WormholesAssess>(mWins));
}

} // namespace qz
