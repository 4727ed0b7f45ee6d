/*
 * Tests the showcase, a menu of small cases started without the game itself. launch() builds a
 * launcher on the fixture's client, from a list of cases or from settings; touches and scripts
 * then work the menu, and the tests look at node positions, live nodes or printed text. The last
 * test plays the board until a dragged ball makes a line.
 */
#include "core/format.h"
#include "core/trap.h"
#include "engine/shapes.h"
#include "engine/widgets/input_router.h"
#include "server/listener.h"
#include "showcase/chessboard.h"
#include "showcase/testcases/cases.h"
#include "support/client_test.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace qz::showcase {
namespace {

using engine::Vec2;
using platform::TouchPhase;
using testing::HasSubstr;

class Showcase : public test::ClientTest {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp so that it finds the option in place.
        mGame.options().startsGame = false;
        ClientTest::SetUp();
    }
    void TearDown() override {
        // The launcher goes before the base class tears down the client whose scene it works on.
        mLauncher.reset();
        ClientTest::TearDown();
    }

    template <class... Args>
    void launch(Args&&... args) {
        mLauncher.emplace(std::forward<Args>(args)...);
        mLauncher->main();
    }

    engine::Node& node(std::string_view name) { return *mGame.scene().findByName(name); }

    /// Where the menu is once the finger has moved to that height, beside the entries.
    float menuAfterMoveTo(float y) {
        mGame.touch(TouchPhase::Moved, {10, y});
        return node("cases").position().y;
    }

    // GoogleTest allows one capture of stdout at a time, so the steps must not start another.
    template <class Steps>
    std::string printedBy(const Steps& steps) {
        testing::internal::CaptureStdout();
        trap(steps);
        return testing::internal::GetCapturedStdout();
    }

    std::optional<Launcher> mLauncher;
};

// The finger's reference height moves along unless a bound stops the menu. From 100 to 200 the
// menu rises by 100. At 400 it would reach 300 and stops at 160, so 200 stays the reference; 300
// is still above it, and 190 is 10 below, hence 150. Going on to 0 would give -40, so it stops at
// 0.
TEST_F(Showcase, TheMenuStopsAtItsBoundsUntilTheFingerHasComeBack) {
    launch(std::vector<Case>(15, {"case", {}}), engine::Size{640, 480});
    mGame.touch(TouchPhase::Began, {10, 100});
    EXPECT_EQ(menuAfterMoveTo(200), 100);
    EXPECT_EQ(menuAfterMoveTo(400), 160);
    EXPECT_EQ(menuAfterMoveTo(300), 160);
    EXPECT_EQ(menuAfterMoveTo(190), 150);
    EXPECT_EQ(menuAfterMoveTo(0), 0);
}

TEST_F(Showcase, AMenuThatFitsTheWindowDoesNotMove) {
    launch(Settings{});
    mGame.touch(TouchPhase::Began, {10, 300});
    EXPECT_EQ(menuAfterMoveTo(350), 0);
    EXPECT_EQ(menuAfterMoveTo(100), 0);
}

TEST_F(Showcase, FailingCasesLeaveTheMenuAndTheCrossClosesIt) {
    // One case returns an empty scene, the other throws. The second tap also shows that the menu
    // still works after the first failure.
    const auto noScene = [] { return CaseScene{}; };
    const auto broken = []() -> CaseScene { fail("it lacks a thing"); };
    launch(std::vector<Case>{{"sceneless", noScene}, {"broken", broken}}, engine::kDesignSize);
    play(R"(tap sceneless
            expect error "testcase - test() must return scene object"
            tap broken
            expect error "it lacks a thing")");
    EXPECT_FALSE(mLauncher->isClosed());
    play("tap launcher/close");
    EXPECT_TRUE(mLauncher->isClosed());
}

TEST_F(Showcase, ACaseSceneEndsWhenItIsLeft) {
    launch(Settings{});
    // Gives the menu time to settle, so the count before the case can be compared with the one
    // after it.
    wait(0.1);
    const std::size_t before = engine::Node::liveCount();
    play(R"(tap test_battle_ation
            tap "MainMenu ")");
    EXPECT_EQ(engine::Node::liveCount(), before);
}

TEST_F(Showcase, TheTemplateCaseIsAGreyBackgroundOffTheMenu) {
    const CaseScene scene = test_xxxx::test();
    ASSERT_EQ(scene.own->childCount(), 1u);
    const auto* grey = dynamic_cast<const engine::ColorLayer*>(scene.own->children().front());
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->color(), engine::Color(128, 128, 128, 255));
    for (const Case& listed : listCases(Settings{}))
        EXPECT_NE(listed.name, "test_xxxx");
}

TEST_F(Showcase, TheBuilderCaseHearsItsEnvelopeFromTheLocalServer) {
    server::GameServer game({.quickHashing = true});
    server::Listener listener(game, 0);
    launch(Settings{.echoUrl = format("ws://127.0.0.1:%d/echo", listener.port())});
    // Server and client share this thread, so their steps alternate until the words turn up. The
    // search runs over everything printed so far, which finds words split between two rounds.
    // After 20 seconds of real time it returns what there is, and the matcher then shows it.
    const auto hears = [&](std::string_view words) {
        std::string printed;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (printed.find(words) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            printed += printedBy([&] {
                listener.poll();
                mGame.step();
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return printed;
    };

    play("tap test_builder_uiloader");
    ASSERT_THAT(hears("is open"), HasSubstr("is open"));
    EXPECT_THAT(printedBy([this] { play("tap 320,480"); }), HasSubstr("ready state: open"));
    EXPECT_THAT(hears("response"),
                HasSubstr(R"(response text msg: {id="LoginMsg", msg={name="测试员"}}, )"));
}

TEST_F(Showcase, TheBoardClearsTheLinesThatADragMakes) {
    launch(Settings{});
    play("tap test_battle_ation");
    auto& board = dynamic_cast<Chessboard&>(node("board"));
    int ligatures = 0;
    board.registerScriptCheckBallHandler([&](std::string_view) { ++ligatures; });
    // The board is 6 wide and 5 high: cell 8 is x 2, y 1. The bounds x < 4 and y < 3 are tested
    // first, so a run of three never looks past the edge.
    const auto hasLine = [&board] {
        bool found = false;
        for (int cell = 0; cell < 30; ++cell) {
            const int x = cell % 6, y = cell / 6, type = board.typeAt({x, y});
            found |= x < 4 && board.typeAt({x + 1, y}) == type && board.typeAt({x + 2, y}) == type;
            found |= y < 3 && board.typeAt({x, y + 1}) == type && board.typeAt({x, y + 2}) == type;
        }
        return found;
    };
    ASSERT_FALSE(hasLine());
    EXPECT_FALSE(board.pickBall({320, 700}));

    const int carried = board.typeAt({0, 0});
    mGame.touch(TouchPhase::Began, board.centreOf({0, 0}));
    Chessboard::Cell at;
    for (int step = 1; !hasLine() && step < 200; ++step) {
        // Steps 1, 2 and 3 give (5,3), (4,1) and (3,4). As 6 and 5 share no factor, 30 steps visit
        // each cell once before the walk repeats. `at` keeps the last cell, where the carried ball
        // must be.
        at = {step * 5 % 6, step * 3 % 5};
        mGame.touch(TouchPhase::Moved, board.centreOf(at));
    }
    ASSERT_TRUE(hasLine());
    EXPECT_EQ(board.typeAt(at), carried);
    mGame.touch(TouchPhase::Ended, board.centreOf(at));
    // Right after the release the line is being cleared, and the board must refuse a new pick
    // until it has settled.
    EXPECT_FALSE(board.pickBall(board.centreOf({0, 0})));

    wait(5);
    EXPECT_GE(ligatures, 1);
    EXPECT_FALSE(board.isSettling());
    EXPECT_FALSE(hasLine());
    EXPECT_EQ(board.childCount(), 31u) << "the backdrop and a ball for each cell";
}

} // namespace
} // namespace qz::showcase
