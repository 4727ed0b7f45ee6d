#pragma once

#include <deque>
#include <string>

#include "screens/activities/burrow.h"
#include "screens/activities/mini_game.h"

namespace qz {

/// Twenty seconds of susliks and cats in nine holes. A suslik scores one and a cat costs two; three
/// stars call up the boss, on whom each hit is worth silver.
class CUiHitSusliks : public CUiMiniGame {
public:
    explicit CUiHitSusliks(const std::string& layout);

    void leave(const std::string& state, const std::string& next) override;
    /// Its boss, who counts down whatever is shown, no longer claims his grade.
    void endSignIn() override;

private:
    void onReSet() override;
    void stepFrame() override;
    void clearField() override;
    void showHoles(bool shown);
    void setScore(int score);

    void startCountdown();
    void startPlay();
    void onAppearSusliks();
    void placeAnimals(Animal animal, int count);
    void onSusliksStay(Burrow& burrow);
    void onSusliksRunAway(Burrow& burrow);
    void onClearSusliksHole(Burrow& burrow);
    void onCatStay(Burrow& burrow);
    void onCatRunAway(Burrow& burrow);
    void onClearCatHole(Burrow& burrow);
    void onHitSusliks(Widget& target, WidgetEvent event, Burrow* burrow);
    void onResult();

    void startBoss();
    void stepBoss();
    void onBossStay();
    void onHitBoss();
    void onHitOver();
    void onSetHitCount(engine::Vec2 touch);

    Widget& mField;
    std::deque<Burrow> mBurrows;
    Burrow mBoss;
    engine::Handle<> mCountdownRing;
    engine::Animation& mStrike;

    /// The clock runs and waves come.
    bool mIsContinue = false;
    Countdown mClock;
    int mCount = 0;
    /// The susliks placed so far.
    int mAppearCount = 0;
    /// Frames left of the boss phase; 0 outside it.
    int mBossTime = 0;
    int mHitBossCount = 0;
    bool mCanHit = false;
};

} // namespace qz
