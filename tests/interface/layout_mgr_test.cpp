/*
 * Drives the screen manager through a small table of screens and states, and checks which screens
 * it builds, shows, hides and drops. The fixture writes one layout that all rows share, and maps
 * the class names in the rows to two widget classes defined here. Those widgets append what they
 * are told to a shared script, and run the hooks that a test has put there. Most tests first bring
 * the manager to a known state, which empties the call list, then switch or go back and compare
 * the list with the expected order.
 */
#include <gmock/gmock.h>

#include "base/storage.h"
#include "interface/sound.h"
#include "support/stage_fixture.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the screens of this file were told, and what they do next.
struct Script {
    std::vector<std::string> calls;
    // Runs after the call is recorded, so whatever the hook triggers is listed behind the entry
    // that caused it.
    std::function<void(CWidget&)> onEnter;
    // Runs inside the constructor, while the manager is still building the screen.
    std::function<void()> onBuild;
    std::vector<double> bars;
};

const Module<Script> script("test.layout_script");

class Recorder : public CWidget {
public:
    explicit Recorder(const std::string& layout) : CWidget(layout) {
        if (script->onBuild)
            script->onBuild();
    }

    void enter(const std::string& state, const std::string& previous) override {
        script->calls.push_back(getLayoutName() + " enters " + state + " after " + previous);
        if (script->onEnter)
            script->onEnter(*this);
    }

    void leave(const std::string& state, const std::string& next) override {
        script->calls.push_back(getLayoutName() + " leaves " + state + " for " + next);
    }
};

class Loading : public CWidget, public layout_mgr::LoadBar {
public:
    using CWidget::CWidget;
    void setLoadBar(double percent) override { script->bars.push_back(percent); }
};

// The rows name their class by these texts, so both must be registered before a fixture calls
// initLayouts.
const layout_mgr::ScreenClass<Recorder> kRecorder("test.Recorder");
const layout_mgr::ScreenClass<Loading> kLoading("test.Loading");

class LayoutMgr : public test::StageTest {
protected:
    LayoutMgr() {
        writeLayout("blank", R"({"Panel": "blank", "z": 3})");
        // After the layout path come the Zorder, whether the screen is recycled, whether it slides
        // in, and whether it is preloaded. A state row gives its music, then its own screens, then
        // the shared ones: b and c both show bar.
        initLayouts("a,test.Recorder,layouts/blank.json,,,,TRUE\n"
                    "b,test.Recorder,layouts/blank.json,12,TRUE,TRUE,TRUE\n"
                    "c,test.Recorder,layouts/blank.json,high,true,,\n"
                    "bar,test.Recorder,layouts/blank.json,,TRUE,,\n"
                    "load_resource,test.Loading,layouts/blank.json,,,,\n",
                    "a,resource/sounds/background/bgsound.mp3,a,,\n"
                    "b,resource/sounds/background/bgsound.mp3,b,bar,\n"
                    "c,resource/sounds/background/battle.mp3,c,,bar\n"
                    "load_resource,,load_resource,unbuilt,\n");
    }

    static void visit(std::initializer_list<const char*> states) {
        for (const char* state : states)
            layout_mgr::switchState(state);
        // The calls made on the way to the starting state are dropped, so a test sees just those
        // of its own switch.
        script->calls.clear();
    }
};

TEST_F(LayoutMgr, ASwitchTellsBothGroupsAndPutsAwayTheRest) {
    visit({"a", "b"});
    const CWidget* bar = layout_mgr::loaded("bar");
    EXPECT_EQ(layout_mgr::loaded("b")->z(), 12);

    const CWidget* entered = layout_mgr::switchState("c");

    EXPECT_THAT(script->calls, ElementsAre("b leaves b for c", "bar leaves b for c",
                                           "c enters c after b", "bar enters c after b"));
    EXPECT_EQ(entered, layout_mgr::loaded("c"));
    EXPECT_EQ(entered->z(), 3) << "a Zorder that is no number keeps the layout's own";
    EXPECT_FALSE(layout_mgr::loaded("a")->isVisible());
    EXPECT_EQ(layout_mgr::loaded("b"), nullptr);
    // The row of bar says TRUE too, but c shows it as well, so the same object has to survive the
    // switch.
    EXPECT_EQ(layout_mgr::loaded("bar"), bar) << "a shared screen is not recycled";

    visit({"a"});
    EXPECT_NE(layout_mgr::loaded("c"), nullptr) << "only the exact text TRUE recycles";
    // Switching to the current state does nothing and returns null.
    EXPECT_EQ(layout_mgr::switchState("a"), nullptr);
    EXPECT_THAT(script->calls, IsEmpty());
}

TEST_F(LayoutMgr, BackPassesTheStateBelowTheRestoredOne) {
    visit({"a", "b", "c"});
    layout_mgr::back();
    // With a, b, c remembered, going back restores b, and its enter is given a, the state beneath
    // it, not c, which was just left.
    EXPECT_THAT(script->calls, testing::IsSupersetOf({"c leaves c for b", "b enters b after a"}));
    layout_mgr::back();
    EXPECT_EQ(script->calls.back(), "a enters a after ");

    script->calls.clear();
    // One state is left, so there is nothing to return to and no screen is told anything.
    layout_mgr::back();
    EXPECT_EQ(layout_mgr::state(), "a");
    EXPECT_THAT(script->calls, IsEmpty());
}

TEST_F(LayoutMgr, BackReachesOnlyTheLatestStates) {
    // Alternating two states makes each switch a real one, since repeating the current state would
    // be ignored.
    for (std::size_t i = 0; i < 3 * layout_mgr::kStatesRemembered; ++i)
        layout_mgr::switchState(i % 2 == 0 ? "a" : "b");

    std::size_t returns = 0;
    for (;;) {
        const std::string before = layout_mgr::state();
        layout_mgr::back();
        // Neighbours in the history always differ, so an unchanged name means that its end was
        // reached.
        if (layout_mgr::state() == before)
            break;
        ++returns;
    }
    // The current state takes one of the remembered places: a limit of 3 would allow 2 returns.
    EXPECT_EQ(returns, layout_mgr::kStatesRemembered - 1);
}

TEST_F(LayoutMgr, AnUnknownStateFailsBeforeAnythingChanges) {
    visit({"a", "b"});
    EXPECT_EQ(failureOf([] { layout_mgr::switchState("nowhere"); }), "No such state : nowhere");
    EXPECT_THAT(script->calls, IsEmpty());

    layout_mgr::switchState("c");
    // The failed switch must not have become the previous state, so c still follows b.
    EXPECT_THAT(script->calls, testing::Contains("c enters c after b"));
}

TEST_F(LayoutMgr, ASwitchInsideASwitchRunsAfterIt) {
    visit({"a"});
    script->onEnter = [](CWidget& screen) {
        if (screen.getLayoutName() == "b")
            layout_mgr::switchState("a");
    };
    layout_mgr::switchState("b");

    // The inner switch waits until bar has entered too; otherwise bar would enter b after b had
    // already been left.
    EXPECT_THAT(script->calls,
                ElementsAre("a leaves a for b", "b enters b after a", "bar enters b after a",
                            "b leaves b for a", "bar leaves b for a", "a enters a after b"));
    EXPECT_TRUE(layout_mgr::loaded("a")->isVisible());
    EXPECT_EQ(layout_mgr::loaded("bar"), nullptr);
}

TEST_F(LayoutMgr, AFailingScreenDoesNotLeaveTheSwitchHalfDone) {
    visit({"a"});
    // The failure in b is logged, and the rest of the switch goes on: bar is shown and a is put
    // away.
    script->onEnter = [](CWidget& screen) { require(screen.getLayoutName() != "b", "broken"); };
    layout_mgr::switchState("b");

    EXPECT_EQ(mLog.errors("broken"), 1);
    EXPECT_TRUE(layout_mgr::loaded("bar")->isVisible());
    EXPECT_FALSE(layout_mgr::loaded("a")->isVisible());
}

TEST_F(LayoutMgr, AScreenThatAsksForItselfGetsNone) {
    script->onBuild = [] { EXPECT_EQ(layout_mgr::get("a"), nullptr); };
    ASSERT_NE(layout_mgr::get("a"), nullptr);
    EXPECT_EQ(mLog.warnings("Duplicate load widget: a"), 1);

    // A build that throws must also clear the mark that the screen is being built, or the next get
    // would be taken for a duplicate and return null.
    script->onBuild = [] { fail("no memory"); };
    EXPECT_ANY_THROW(layout_mgr::get("b"));
    script->onBuild = nullptr;
    EXPECT_NE(layout_mgr::get("b"), nullptr) << "a failed build can be tried again";
}

TEST_F(LayoutMgr, MissingRowsAndClassesAreReported) {
    EXPECT_EQ(layout_mgr::switchState("load_resource"), nullptr) << "no screen has an enter";
    EXPECT_EQ(mLog.errors("No such widget named: unbuilt"), 1);
    EXPECT_TRUE(layout_mgr::loaded("load_resource")->isVisible());

    EXPECT_EQ(failureOf([&] { initLayouts("x,test.Nothing,layouts/blank.json,,,,\n", ""); }),
              "No such class: test.Nothing");
}

TEST_F(LayoutMgr, AMoveScreenSlidesInOverAQuarterSecond) {
    visit({"b"});
    const Widget& root = layout_mgr::loaded("b")->root();
    // The slide is linear from -640 to 0 in 0.25 seconds, so half the time leaves -320.
    EXPECT_EQ(root.position().x, -640);
    wait(0.125);
    EXPECT_NEAR(root.position().x, -320, 1);
    wait(0.125);
    EXPECT_NEAR(root.position().x, 0, 0.01);
}

TEST_F(LayoutMgr, MusicFollowsTheStateAndThePlayersSwitch) {
    visit({"a"});
    // States a and b name the same track. Playing another one by hand shows whether the switch
    // starts it again: win.mp3 stays, so it does not.
    sound::audio().playMusic("resource/sounds/background/win.mp3");
    visit({"b"});
    EXPECT_EQ(sound::audio().music(), "resource/sounds/background/win.mp3");
    visit({"c"});
    EXPECT_EQ(sound::audio().music(), "resource/sounds/background/battle.mp3");

    // The setting takes effect at the next switch, even though a has a track.
    storage::set("openBackMusic", false);
    visit({"a"});
    EXPECT_FALSE(sound::audio().isMusicPlaying());
}

TEST_F(LayoutMgr, PreloadingBuildsOneHiddenScreenAtATime) {
    // No load bar exists yet, so this 9 is dropped and is missing from the bars below.
    layout_mgr::update(&Loading::setLoadBar, 9);
    EXPECT_EQ(layout_mgr::loaded<Loading>(), nullptr);

    EXPECT_TRUE(layout_mgr::loadAllLayout(1));
    EXPECT_EQ(layout_mgr::loaded("b"), nullptr);
    EXPECT_TRUE(layout_mgr::loadAllLayout(2));
    // Two rows are marked for preloading, a and b, so a third step finds nothing. The steps report
    // 1/2 and 2/2, hence 0.5 and 1.
    EXPECT_FALSE(layout_mgr::loadAllLayout(3));
    EXPECT_FALSE(layout_mgr::loaded("b")->isVisible());

    layout_mgr::update(&Loading::setLoadBar, 7);
    EXPECT_THAT(script->bars, ElementsAre(0.5, 1, 7));
}

TEST_F(LayoutMgr, TheConsoleHearsOfEachSwitchAndOfTheBuildingTimes) {
    testing::internal::CaptureStdout();
    visit({"a", "c"});
    layout_mgr::dump();
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_THAT(console, testing::StartsWith("switched a\nswitched c\n"));
    // The name a is padded to line up with bar, and the seconds have three decimals.
    EXPECT_THAT(console, testing::ContainsRegex(" >> a   - 加载时间 [0-9]+\\.[0-9]{3} 秒\n"));
    EXPECT_THAT(console, testing::ContainsRegex(" >> bar - 加载时间 "));
    EXPECT_THAT(console, testing::EndsWith(" 秒\n"));
    EXPECT_THAT(console, testing::HasSubstr("加载所有界面总计消耗时间 "));
}

} // namespace
} // namespace qz
