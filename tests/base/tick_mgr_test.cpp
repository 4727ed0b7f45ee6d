/*
 * Drives the timer manager with hand-made frames and checks when routines run, how registrations
 * are replaced or removed, and what happens when a routine fails. Each frame advances the clock
 * and then processes the timers at the new time. The lengths are binary fractions, so the recorded
 * times can be compared exactly.
 */
#include "base/import.h"
#include "base/tick_mgr.h"
#include "platform/clock.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using Times = std::vector<double>;

struct Screen : Holder {
    void once() { calls.push_back(main_frame::nowTick()); }
    bool repeating() {
        once();
        return true;
    }
    // Registers itself again from within its first call, `start` seconds ahead; the second call
    // does not, so the chain ends there.
    void again(double start) {
        once();
        if (calls.size() == 1)
            tick_mgr::registerTimer(start, 5, this, &Screen::again, start);
    }

    Times calls;
};

class TickMgr : public testing::Test {
protected:
    // Starts the clock at 0, from which the tests count.
    void SetUp() override { main_frame::advanceClock(0); }
    void TearDown() override { dropModules(); }

    static void frames(const Times& lengths) {
        for (const double elapsed : lengths) {
            // The clock goes first, since the routines read `nowTick` while they are processed.
            main_frame::advanceClock(elapsed);
            tick_mgr::process(elapsed, main_frame::nowTick());
        }
    }

    test::LogCapture mLog;
    Screen mScreen;
};

TEST_F(TickMgr, KeepsItsPhaseOverUnevenFramesAndCatchesUpOneCallAPass) {
    tick_mgr::registerTimer({}, 1, &mScreen, &Screen::repeating);
    // The frames end at 0.75, 1.5, 2, 2.875, 5.25, 5.375, 5.5, 5.625 and 6. The call due at 1
    // comes at 1.5, yet the next is still due at 2. After the long frame the calls due at 3, 4 and
    // 5 are made up one a frame, and the one due at 6 is on time.
    frames({0.75, 0.75, 0.5, 0.875, 2.375, 0.125, 0.125, 0.125, 0.375});
    EXPECT_EQ(mScreen.calls, (Times{1.5, 2, 5.25, 5.375, 5.5, 6}));
}

TEST_F(TickMgr, APairIsReplacedButEachLambdaIsNew) {
    int lambdaCalls = 0;
    for (int round = 0; round < 2; ++round) {
        // The second round, at 0.5, replaces the first registration, so the routine runs at 1.5
        // and not at 1. The lambdas are separate registrations and both run.
        tick_mgr::after(1, &mScreen, &Screen::once);
        tick_mgr::after(1, &mScreen, [&] { ++lambdaCalls; });
        frames({0.5});
    }
    frames({0.5, 0.5, 5});
    EXPECT_EQ(mScreen.calls, Times{1.5});
    EXPECT_EQ(lambdaCalls, 2);
}

TEST_F(TickMgr, ARoutineKeepsItsOwnNewRegistrationOnlyForALaterTime) {
    Screen immediate;
    tick_mgr::registerTimer(0, 5, &mScreen, &Screen::again, 1.0);
    tick_mgr::registerTimer(0, 5, &immediate, &Screen::again, 0.0);
    frames({0.5, 0.5, 0.5, 10});
    // The registration for 1 second ahead survives the end of the call and runs at 1.5. The one
    // for 0 seconds ahead is dropped, so `immediate` is called once.
    EXPECT_EQ(mScreen.calls, (Times{0.5, 1.5}));
    EXPECT_EQ(immediate.calls, Times{0.5});
}

TEST_F(TickMgr, ChangesDuringAPassTakeEffectAtOnceButNewTimersWait) {
    auto doomed = std::make_unique<Screen>();
    Screen removed;
    // Registered first so that it runs before the two timers it cancels, all of them due in the
    // same pass.
    tick_mgr::after(0, [&] {
        doomed.reset();
        tick_mgr::unregister(&removed);
        // Already due, but added during the pass at 1, so it runs in the pass at 2.
        tick_mgr::after(0, &mScreen, &Screen::once);
    });
    tick_mgr::after(0, doomed.get(), [] { ADD_FAILURE() << "the timer outlived its holder"; });
    tick_mgr::after(0, &removed, &Screen::once);
    frames({1, 1});
    EXPECT_EQ(removed.calls, Times{});
    EXPECT_EQ(mScreen.calls, Times{2});

    // Also clears the timer registered after it, which is due in the same pass; the calls stay as
    // they were.
    tick_mgr::after(0, tick_mgr::unregisterAll);
    tick_mgr::after(0, &mScreen, &Screen::repeating);
    frames({1, 1});
    EXPECT_EQ(mScreen.calls, Times{2});
}

TEST_F(TickMgr, UnregisterSaysWhetherTheHolderIsKnown) {
    EXPECT_FALSE(tick_mgr::unregister(&mScreen, &Screen::once));
    tick_mgr::after(1, &mScreen, &Screen::repeating);
    const auto lambda = tick_mgr::after(1, &mScreen, [] { ADD_FAILURE(); });
    // True although `once` was never registered: the result tells whether the holder has timers,
    // not whether this routine was found.
    EXPECT_TRUE(tick_mgr::unregister(&mScreen, &Screen::once));
    // A lambda has no name to unregister it by, so `after` returns a handle for it.
    EXPECT_TRUE(tick_mgr::unregister(&mScreen, lambda));
    frames({1});
    mScreen.endRegistrations();
    frames({1});
    EXPECT_EQ(mScreen.calls, Times{1});
    EXPECT_FALSE(tick_mgr::unregister(nullptr));
    EXPECT_EQ(mLog.errors("unregister error"), 1);
}

TEST_F(TickMgr, FailingSlowAndReenteredRoutinesAreLoggedAndThePassGoesOn) {
    platform::clock::ManualClock clock;
    tick_mgr::after(0.5, [] { throw std::runtime_error("broken"); });
    // The manual clock pretends 1.5 seconds of processor time, so the slow call is reported
    // without any real delay.
    tick_mgr::after(0.5, [&] { clock.useProcessor(1.5); });
    tick_mgr::after(1, [] { tick_mgr::process(0, 1); });
    frames({0.5, 0.25, 0.25});
    // The two failures are the exception and the nested `process`, which is refused and has a
    // message of its own as well.
    EXPECT_EQ(mLog.errors("调用tick失败：wait_time=0，routine="), 2);
    EXPECT_EQ(mLog.count(core::LogLevel::Must, "tick调用时间过长：1.5"), 1);
    EXPECT_EQ(mLog.errors("重复调用tick，忽略本次调用：wait_time=1"), 1);
}

} // namespace
} // namespace qz
