#pragma once

#include "soak/footprint.h"
#include "soak/mischief.h"
#include "soak/monkey.h"

namespace qz::soak {

/// One seed's run, in rounds: a new login, random play with mischief, and then the way home without
/// any. docs/soak.md lists what it checks.
class Soak {
public:
    Soak(std::uint64_t seed, bool verbose);

    /// Prints the findings as they come, and a summary. True when there were none.
    bool run(long actions);

private:
    enum class Moment { AfterLogin, AfterPlay };

    void playRound(long actions);
    void play(long actions);
    /// Plays on until the goal is met; a finding if it never is.
    bool strive(const std::string& goal, const std::function<bool()>& isMet,
                const std::function<bool()>& takeKnownStep);
    bool signInAnew();
    bool fillInLogin();
    bool findWayHome();
    bool isAtHome();
    bool goHomeAndLeave();
    void compareRecords(Moment moment);
    void replenish();

    bool mVeteran;
    Diary mDiary;
    Dice mDice;
    driver::HeadlessClient mGame;
    Monkey mMonkey{mGame, mDice, mDiary};
    Mischief mMischief{mGame, mDice, mDiary};
    Footprint mFootprint;
    std::string mAccount = "soak0";
    std::size_t mRounds = 0;
};

} // namespace qz::soak
