/*
 * Plays one seeded run of random rounds on a headless client and gathers the findings in the
 * diary, which decides the run's result. A round signs in anew, compares the client's records with
 * the server's, plays at random under mischief, then calms the link, finds the way home and
 * compares again. Whatever must reach a certain screen goes through strive(), which mixes known
 * steps with random ones. The monkey and the mischief share the dice used here, so an extra draw
 * shifts what a seed plays.
 */
#include "soak/soak.h"

#include "core/console.h"
#include "core/format.h"
#include "core/strings.h"
#include "driver/probe.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "server/role.h"
#include "soak/records.h"

namespace qz::soak {
namespace {

constexpr long kActionsPerRound = 1000;
constexpr long kActionsPerDrawing = 50;
constexpr int kMostTries = 2000;
constexpr std::size_t kAccounts = 8;
constexpr std::size_t kRoundsPerAccount = 5;
/// Longer than any delay on the link.
constexpr double kQuietSeconds = 70;

// A state that isn't listed counts as needing a role, so a new screen that can show before the
// record arrives must be added here, or play() reports it.
bool needsRole(const std::string& state) {
    static const std::set<std::string> before = {"load_resource", "login",       "sever",
                                                 "union_name",    "entrybattle", "combat"};
    return !before.contains(state);
}

} // namespace

Soak::Soak(std::uint64_t seed, bool verbose)
    : mVeteran(seed % 2 == 1), mDiary(verbose), mDice(seed) {
    mGame.options().seed = seed;
    mGame.link().setVeteran(mVeteran);
}

bool Soak::run(long actions) {
    // 2500 actions make rounds of 1000, 1000 and 500; zero or fewer make none.
    for (long left = actions; left > 0; left -= kActionsPerRound)
        playRound(std::min(left, kActionsPerRound));
    for (const std::string& leak : mFootprint.leaks())
        mDiary.report(leak);
    mGame.stop();
    core::print(mFootprint.summary() + "\n" + mDiary.summary());
    return mDiary.isClean();
}

void Soak::playRound(long actions) {
    // Each account plays one of the first rounds, so that every role is made before the heap is
    // judged.
    if (mRounds < kAccounts)
        mAccount = format("soak%d", mRounds);
    else if (mDice.oneIn(kRoundsPerAccount))
        mAccount = format("soak%d", mDice.below(kAccounts));
    ++mRounds;
    if (!signInAnew()) {
        mGame.stop();
        return;
    }
    compareRecords(Moment::AfterLogin);
    mFootprint.measure(mGame.client().director(), mGame.link());
    mDiary.setLinkBroken(false);
    // Emptied only after the login, so that the comparison after play excuses just what was
    // withheld since.
    mGame.link().withheld.clear();
    if (mDice.oneIn(2))
        replenish();

    play(actions);

    mMischief.relent();
    mMonkey.pass(kQuietSeconds);
    // The way may also end at the login, which is no failure but leaves no role to compare.
    if (!findWayHome())
        mGame.stop();
    else if (layout_mgr::state() == "home" && mGame.link().hasRoleSignedIn())
        compareRecords(Moment::AfterPlay);
}

void Soak::play(long actions) {
    for (long action = 0; action < actions; ++action) {
        mMischief.stir();
        if (layout_mgr::state() == "login" && mDice.oneIn(3))
            fillInLogin();
        mDiary.count("actions", mMonkey.act());
        mDiary.count("states", layout_mgr::state());
        if (!player().has(PlayerView::kLv) && needsRole(layout_mgr::state()))
            mDiary.report("a screen of the game is shown without a role");
        if (const std::optional<int> guide = novice_guide::getGuidedId())
            mDiary.count("guides", std::to_string(*guide));
        // Counted from action 0, so a full round of 1000 draws 20 times.
        if (action % kActionsPerDrawing == 0)
            mGame.client().director().batchWithoutDriver(platform::kDesignWidth,
                                                         platform::kDesignHeight);
    }
}

bool Soak::strive(const std::string& goal, const std::function<bool()>& isMet,
                  const std::function<bool()>& takeKnownStep) {
    constexpr double kStepSeconds = 0.3;
    mGame.client();
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (isMet())
            return true;
        // When the known step can't be taken, a random action uses up the try instead and may
        // clear what is in the way. act() runs a frame itself; a known step needs pass() for its
        // effect to show.
        if (mDice.oneIn(2) && takeKnownStep())
            mMonkey.pass(kStepSeconds);
        else
            mMonkey.act();
    }
    mDiary.report(format("no way %s from the state %s\nguide %d\n%s", goal, layout_mgr::state(),
                         novice_guide::getGuidedId().value_or(0),
                         driver::probe::outline(mGame.scene())));
    return false;
}

// Stops at the first control out of reach, so the button isn't tapped with a box left unfilled.
// True means that the button was tapped, not that the login succeeded.
bool Soak::fillInLogin() {
    return mMonkey.typeInto("login/accountbox", mAccount) &&
           mMonkey.typeInto("login/passwordbox", "secret") && mMonkey.tapOn("login/enter_game");
}

bool Soak::signInAnew() {
    mGame.client();
    if (layout_mgr::state() == "home")
        goHomeAndLeave();
    // The request to sign out may be refused, or lost with the link, while the player wanders off.
    return strive(
               "to sign out", [] { return layout_mgr::state() == "login"; },
               [this] { return mMonkey.followGuide() || goHomeAndLeave(); }) &&
           strive(
               "to sign in", [] { return layout_mgr::state() == "home"; },
               [this] { return layout_mgr::state() == "login" && fillInLogin(); });
}

// The state alone isn't enough: it can be "home" while a guide runs or the buttons are out of
// reach.
bool Soak::isAtHome() {
    return layout_mgr::state() == "home" && !novice_guide::getGuidedId() &&
           mMonkey.canReach("home/set_up") && mMonkey.canReach("main/bag");
}

bool Soak::findWayHome() {
    const auto isAtLogin = [this] {
        return layout_mgr::state() == "login" && mMonkey.canReach("login/enter_game");
    };
    return strive(
        "home", [&] { return isAtHome() || isAtLogin(); },
        [this] {
            return mMonkey.followGuide() ||
                   (layout_mgr::state() != "home" && mMonkey.tapOn("main/home"));
        });
}

// Takes one step per call: elsewhere it only taps the way home, and a later call signs out. True
// doesn't mean signed out yet, so strive() watches the state.
bool Soak::goHomeAndLeave() {
    if (layout_mgr::state() != "home")
        return mMonkey.tapOn("main/home");
    mDiary.note("signing out");
    network_mgr::leave();
    return true;
}

void Soak::compareRecords(Moment moment) {
    constexpr std::size_t kMostShown = 5;
    std::vector<std::string> differences = differencesFromServer(mGame);
    // The request that saves a finished guide may have been refused, or lost with the link; and
    // the calendar marks a day as soon as it asks for it, until the server's next word on it.
    // And the request for the level and experience that a battle held back may have been refused.
    const bool levelWithheld =
        std::ranges::find(mGame.link().withheld, "CS_GetPlrLvExp") != mGame.link().withheld.end();
    if (moment == Moment::AfterPlay)
        std::erase_if(differences, [levelWithheld](const std::string& difference) {
            // A difference starts with its path and a line break. With the break, a prefix matches
            // that one field; without it, as for novice and signInfo, it covers everything below.
            return difference.starts_with("records.player.novice") ||
                   difference.starts_with("records.player.signInfo") ||
                   (levelWithheld && (difference.starts_with("records.player.lv\n") ||
                                      difference.starts_with("records.player.exp\n")));
        });
    if (differences.empty())
        return;
    // Of 12 differences the first 5 are shown, as one finding. Without the minimum, resize() would
    // pad a shorter list with empty strings.
    differences.resize(std::min(differences.size(), kMostShown));
    mDiary.report((moment == Moment::AfterLogin ? "after a new login, " : "after play, ") +
                  core::join(differences, "\n"));
}

/// Random play spends everything at once, and would then see nothing but refusals.
void Soak::replenish() {
    mDiary.note("replenished");
    // Edits the server's role: a change to the client's record alone would turn up as a difference
    // in compareRecords().
    mGame.link().editRole([](server::Role& role) {
        role.addMoney(500000);
        role.addRmb(3000);
        role.player().setStamina(role.player().maxStamina());
        role.player().setEnergy(role.player().maxEnergy());
    });
}

} // namespace qz::soak
