/*
 * Runs a hole-hitting game in phases that hand over to one another. onReSet empties the field and
 * starts a countdown ring, whose last action calls startPlay. From then on stepFrame runs the
 * clock, while onAppearSusliks places a wave and schedules the next one itself, both gated by
 * mIsContinue. When the clock runs out, onResult loses, claims a grade, or holds back the top
 * grade and opens the boss phase. That phase lasts while mBossTime is above zero, and stepBoss
 * ends it by claiming the held grade with the number of hits.
 */
#include "screens/activities/ui_hit_susliks.h"

#include <algorithm>

#include "base/log.h"
#include "base/tick_mgr.h"
#include "core/format.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rules/global_resources.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiHitSusliks> kScreenClass("ui_hit_susliks.CUiHitSusliks");

// Nine holes have room for the largest wave, five susliks and two cats, with two to spare.
constexpr int kHoleCount = 9;
/// The most animals of a wave; the fewest is half as many.
constexpr int kSusliksAppearCount = 5;
constexpr int kCatAppearCount = 2;
constexpr double kSecondsBetweenAnimals = 0.3;
/// The next wave comes this long after a wave, and a little later for each of its susliks.
constexpr double kActionTime = 1.5;
constexpr double kSecondsPerSuslik = 0.15;
constexpr int kCatPenalty = 2;

/// The countdown's steps before the last one.
constexpr int kFinalTime = 3;
constexpr double kLastStepRingScale = 1.5;
constexpr int kAllTime = 20;
constexpr double kResultDelay = 1;
constexpr double kBossDelay = 1;
// Counted in frames, because stepBoss takes off one per call. colorForHits derives its thresholds
// from it as well.
constexpr int kAppearBossTime = 300;

constexpr double kJumpHeight = 20;
constexpr double kMissSeconds = 0.5;
constexpr double kHitCountSeconds = 1;
/// Keeps a mark clear of the finger and the mallet.
constexpr engine::Vec2 kMarkOffset{-50, 100};

// The bounds belong to the lower grade, and susliks is the number that appeared. Of 20 susliks, a
// score of 12 still gives One, 18 still gives Two and 19 gives Three. Cats hit have already
// lowered the score by then.
WormholesAssess gradeFor(int score, int susliks) {
    if (score <= 0.6 * susliks)
        return WormholesAssess::One;
    return score <= 0.9 * susliks ? WormholesAssess::Two : WormholesAssess::Three;
}

// With 300 frames the steps fall at 5, 10 and 20 hits: 4 is White, 5 Blue, 10 Purple and 20 Gold.
Quality colorForHits(int hits) {
    if (hits < kAppearBossTime / 60)
        return Quality::White;
    if (hits < kAppearBossTime / 30)
        return Quality::Blue;
    return hits < kAppearBossTime / 15 ? Quality::Purple : Quality::Gold;
}

/// Shows a mark above a point of the design surface, where it jumps twice.
void popUp(Widget& mark, engine::Vec2 world, double seconds, const engine::Action& then = {}) {
    // A mark is one shared widget, so a jump still running from an earlier hit must end before the
    // mark is moved, or two jumps would pull at it.
    mark.stopAllActions();
    mark.setVisible(true);
    mark.setPosition(mark.parent()->toLocal(world) + kMarkOffset);
    // With no `then`, nothing here hides the mark after its jump. The miss mark passes hide(),
    // while the boss's hit label stays up until stepBoss hides it.
    mark.run(engine::sequence(engine::jumpBy(seconds, {}, kJumpHeight, 2), then));
}

} // namespace

CUiHitSusliks::CUiHitSusliks(const std::string& layout)
    : CUiMiniGame(layout, WormholesType::Bonga, "骚年，你速度这么慢你女朋友知道不！"),
      mField(at("hit_susliks_panel")), mBoss(mField, at("boss")),
      mStrike(
          root().adopt(common_fun::getFlashAnim("images/effect/dadishu_03/dadishu_03.sam", false),
                       zorder::EffectLayer0)) {
    for (int hole = 1; hole <= kHoleCount; ++hole) {
        // The handler below keeps this burrow's address. A deque leaves references to its elements
        // valid when it grows at the end, which a vector would not.
        Burrow& burrow = mBurrows.emplace_back(mField, at(format("susliks_%d", hole)));
        assignWidgetEvent(burrow.target(), &CUiHitSusliks::onHitSusliks, &burrow);
    }
    onTap("boss", &CUiHitSusliks::onHitBoss);
    Widget& hitCount = at("hit_boss_time");
    // Its z below counts among the children of its parent, so the label first moves to the field,
    // where the boss is.
    hitCount.reparent(mField);
    hitCount.setZ(zorder::EffectLayer1);
}

void CUiHitSusliks::onReSet() {
    clearField();
    showHoles(true);
    mBoss.clear();
    mStrike.stop();
    for (const char* name : {"boss_time", "hit_boss_time", "miss"})
        at(name).setVisible(false);
    setScore(0);
    mAppearCount = 0;
    mBossTime = 0;
    mIsContinue = false;
    // The full time is drawn now but doesn't run yet: stepFrame leaves the clock alone until
    // startPlay sets mIsContinue.
    mClock = Countdown::of(kAllTime);
    mClock.draw(at("second"), at("ssss"));
    startCountdown();
}

void CUiHitSusliks::leave(const std::string& state, const std::string& next) {
    CUiMiniGame::leave(state, next);
    // Ends the waves and the clock: a wave already scheduled finds the flag down and returns
    // without scheduling another. mBossTime is left as it is, so a boss phase under way can still
    // reach its claim.
    mIsContinue = false;
    mCountdownRing.remove();
}

void CUiHitSusliks::endSignIn() {
    CUiMiniGame::endSignIn();
    mIsContinue = false;
    // The ring carries the actions that end in startPlay, so it goes too, or play could begin
    // after the sign-in has ended.
    mCountdownRing.remove();
    mBoss.clear();
    // At zero stepFrame no longer calls stepBoss, and with it goes the claim at the end of the
    // phase.
    mBossTime = 0;
}

// Covers the nine holes but not the boss, whose burrow is kept apart and cleared by its own calls.
void CUiHitSusliks::clearField() {
    for (Burrow& burrow : mBurrows)
        burrow.clear();
}

// The nine holes and the boss's hole exclude each other, so one flag switches both.
void CUiHitSusliks::showHoles(bool shown) {
    for (int hole = 1; hole <= kHoleCount; ++hole)
        at(format("hole_%d", hole)).setVisible(shown);
    at("boss_hole").setVisible(!shown);
}

void CUiHitSusliks::setScore(int score) {
    // The score never falls below zero: a cat hit at a score of 1 gives -1, which is stored as 0.
    mCount = std::max(score, 0);
    at("count").setNumber(mCount);
}

void CUiHitSusliks::startCountdown() {
    using namespace engine;
    Widget& panel = at("final_panel");
    Widget& count = panel.at("final_count");
    panel.setVisible(true);

    // A reset during a countdown would otherwise leave the old ring running beside the new one,
    // and startPlay would be called twice.
    mCountdownRing.remove();
    auto& ring = panel.add<ProgressSprite>("images/widgets/case_outline_background08.png",
                                           ProgressSprite::Kind::Radial);
    ring.setReversed(true);
    ring.setPosition(count.position());
    ring.setZ(count.z() + 1);
    mCountdownRing = ring;

    count.setImage(global::finalTimeCountImage[1]);
    const Action sweep = progressFromTo(1, 0, 100);
    std::vector<Action> steps;
    // Image 1 is up before the first sweep, and each sweep's end brings the next, so the three
    // steps show images 1 to 3 and finish on image 4. The enlarged ring then sweeps once more over
    // image 4 and play starts, after four sweeps of one second.
    for (int step = 1; step <= kFinalTime; ++step) {
        steps.push_back(sweep);
        steps.push_back(
            call([&count, step] { count.setImage(global::finalTimeCountImage[step + 1]); }));
    }
    ring.run(sequence(sequence(steps), scaleTo(0, kLastStepRingScale), sweep,
                      call([this] { startPlay(); })));
}

void CUiHitSusliks::startPlay() {
    // Must come before onAppearSusliks, which returns at once while the flag is down and would
    // never start the chain of waves.
    mIsContinue = true;
    at("final_panel").setVisible(false);
    onAppearSusliks();
}

void CUiHitSusliks::stepFrame() {
    // Comes before the test of mIsContinue, which is already false when the boss appears.
    if (mBossTime > 0)
        stepBoss();
    if (!mIsContinue)
        return;
    mIsContinue = mClock.step();
    mClock.draw(at("second"), at("ssss"));
    // Reached on the one frame in which the clock stops, since later frames return above, so a
    // round schedules its result once.
    if (!mIsContinue)
        tick_mgr::after(kResultDelay, this, &CUiHitSusliks::onResult);
}

void CUiHitSusliks::onAppearSusliks() {
    if (!mIsContinue)
        return;
    platform::random::seed(static_cast<std::uint64_t>(platform::clock::now()));
    const int susliks = platform::random::between(kSusliksAppearCount / 2, kSusliksAppearCount);
    const int cats = platform::random::between(kCatAppearCount / 2, kCatAppearCount);
    const auto isFree = [](const Burrow& burrow) { return burrow.animal() == Animal::None; };
    // placeAnimals draws holes until it finds free ones and would loop forever with too few. A
    // wave that doesn't fit is skipped whole and isn't counted in mAppearCount.
    if (std::count_if(mBurrows.begin(), mBurrows.end(), isFree) < susliks + cats) {
        log::info("等待");
    } else {
        placeAnimals(Animal::Suslik, susliks);
        placeAnimals(Animal::Cat, cats);
        // Cats stay out of this sum, as it is the total that gradeFor measures the score against.
        mAppearCount += susliks;
    }
    // Scheduled for a skipped wave too, which keeps the chain alive. Four susliks give 4 * 0.15 +
    // 1.5 = 2.1 seconds.
    tick_mgr::after(susliks * kSecondsPerSuslik + kActionTime, this,
                    &CUiHitSusliks::onAppearSusliks);
}

// The caller must have made sure that at least `count` burrows are free.
void CUiHitSusliks::placeAnimals(Animal animal, int count) {
    for (int placed = 0; placed < count;) {
        const int hole = platform::random::between(0, kHoleCount - 1);
        Burrow& burrow = mBurrows[static_cast<std::size_t>(hole)];
        if (burrow.animal() != Animal::None)
            continue;
        // Taken before the increment, so the delays run 0, 0.3, 0.6 and so on. The cats' own call
        // starts again from 0, which mixes them with the first susliks.
        const double delay = placed++ * kSecondsBetweenAnimals;
        if (animal == Animal::Cat)
            burrow.place(animal, delay, [this, &burrow] { onCatStay(burrow); });
        else
            burrow.place(animal, delay, [this, &burrow] { onSusliksStay(burrow); });
    }
}

// An animal's life, unless it is hit first

void CUiHitSusliks::onSusliksStay(Burrow& burrow) {
    // Each stage passes the next as its callback: place leads here, stay to the run away, and
    // runAway to the clear that frees the burrow for a later wave.
    burrow.stay([this, &burrow] { onSusliksRunAway(burrow); });
}

void CUiHitSusliks::onSusliksRunAway(Burrow& burrow) {
    burrow.runAway([this, &burrow] { onClearSusliksHole(burrow); });
}

void CUiHitSusliks::onClearSusliksHole(Burrow& burrow) {
    burrow.clear();
}

void CUiHitSusliks::onCatStay(Burrow& burrow) {
    burrow.stay([this, &burrow] { onCatRunAway(burrow); });
}

void CUiHitSusliks::onCatRunAway(Burrow& burrow) {
    burrow.runAway([this, &burrow] { onClearCatHole(burrow); });
}

void CUiHitSusliks::onClearCatHole(Burrow& burrow) {
    burrow.clear();
}

void CUiHitSusliks::onHitSusliks(Widget& target, WidgetEvent event, Burrow* burrow) {
    // Other events of the same touch are ignored, so that one tap can't score at both push and
    // release.
    if (event != WidgetEvent::Push || burrow->animal() == Animal::None)
        return;
    if (burrow->animal() == Animal::Cat) {
        popUp(at("miss"), target.worldPosition(), kMissSeconds, engine::hide());
        setScore(mCount - kCatPenalty);
        burrow->hit([this, burrow] { onClearCatHole(*burrow); });
    } else {
        setScore(mCount + 1);
        burrow->hit([this, burrow] { onClearSusliksHole(*burrow); });
    }
}

void CUiHitSusliks::onResult() {
    // A score of zero loses outright instead of earning the lowest grade.
    if (mCount == 0) {
        lose();
        return;
    }
    // One and Two are claimed here with no boss hits. Three is not claimed yet: stepBoss does it
    // when the boss phase is over.
    if (const auto grade = gradeFor(mCount, mAppearCount); grade != WormholesAssess::Three) {
        claim(grade, 0);
        return;
    }
    // Animals may still be up when the clock stops, and they must go before their holes are
    // hidden.
    clearField();
    showHoles(false);
    run(engine::sequence(engine::delay(kBossDelay), engine::call([this] { startBoss(); })));
}

// The boss

void CUiHitSusliks::startBoss() {
    mBossTime = kAppearBossTime;
    mHitBossCount = 0;
    mCanHit = true;
    at("boss_time").setVisible(true);
    at("boss_time_bar").setPercent(100);
    mBoss.place(Animal::Boss, 0, [this] { onBossStay(); });
}

/// The boss waits until the phase is over.
void CUiHitSusliks::onBossStay() {
    mBoss.stay({});
}

void CUiHitSusliks::stepBoss() {
    --mBossTime;
    // Shows the share of frames left: 150 of 300 gives 50 percent.
    at("boss_time_bar").setPercent(100.0 * mBossTime / kAppearBossTime);
    if (mBossTime > 0)
        return;
    at("boss_time").setVisible(false);
    at("hit_boss_time").setVisible(false);
    mBoss.runAway({});
    claim(WormholesAssess::Three, mHitBossCount);
}

void CUiHitSusliks::onHitBoss() {
    if (mBossTime == 0 || !mCanHit)
        return;
    // Closed until the flinch has ended, so tapping faster than the flinch adds no hits.
    mCanHit = false;
    ++mHitBossCount;
    const engine::Vec2 touch = mBoss.target().touchStartPos();
    onSetHitCount(touch);
    mBoss.flinch([this] { onHitOver(); });
    mStrike.setPosition(root().toLocal(touch));
    mStrike.play(common_fun::kEffectSection);
}

void CUiHitSusliks::onHitOver() {
    // A flinch that outlasts the phase must not open the boss to hits again.
    mCanHit = mBossTime > 0;
}

void CUiHitSusliks::onSetHitCount(engine::Vec2 touch) {
    Widget& label = at("hit_boss_time");
    label.setText(format("%d hit!!", mHitBossCount));
    common_fun::setNameColor(label, colorForHits(mHitBossCount));
    popUp(label, touch, kHitCountSeconds);
}

} // namespace qz
