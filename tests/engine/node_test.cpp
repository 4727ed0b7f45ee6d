/*
 * Checks the node tree and the actions that run on it. The fixture joins a stage, which owns the
 * scene, with one ready node. A case starts actions with run, passes time with advance, and then
 * reads positions, visibility or counts. Several cases act from inside a callback, where the tree
 * or the action list changes while it is being walked.
 */
#include "core/trap.h"
#include "engine/action.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace qz::engine {
namespace {

using testing::ElementsAre;

struct Nodes : testing::Test, test::Stage {
    // Stage is a base class, so it is complete before this initializer asks it for the scene.
    Node& node = scene().add<Node>();
};
using Actions = Nodes;

TEST_F(Nodes, ChildrenAreOrderedByZThenArrival) {
    Node& a = node.add<Node>();
    Node& b = node.add<Node>();
    Node& behind = node.adopt(make<Node>(), -1);
    EXPECT_THAT(node.children(), ElementsAre(&behind, &a, &b));
    // A node that gets a new z joins as the latest arrival there, so behind ends up after b.
    // Setting a to the 0 it already has must not move it.
    behind.setZ(0);
    a.setZ(0);
    EXPECT_THAT(node.children(), ElementsAre(&a, &b, &behind));
}

TEST_F(Nodes, WorldPositionsFollowAnchorScaleAndClockwiseRotation) {
    node.setSize({100, 40});
    node.setAnchor(kAnchorCentre);
    node.setPosition(300, 500);
    node.setScale(2);
    node.setRotation(90);
    Node& child = node.add<Node>();
    child.setPosition(100, 20);

    // The anchor lies at (50, 20), so the child is (50, 0) away from it. Scale 2 makes that (100,
    // 0), the clockwise quarter turn (0, -100), and adding (300, 500) gives (300, 400).
    EXPECT_LT((child.worldPosition() - Vec2(300, 400)).length(), 1e-3);
    EXPECT_LT((node.toLocal({300, 400}) - Vec2(100, 20)).length(), 1e-3);
    // After the quarter turn the height of 40, doubled, lies along x.
    EXPECT_NEAR(node.worldBounds().width, 80, 1e-3);
}

TEST_F(Nodes, ANodeMayRemoveItsWholeScreenInItsOwnCallback) {
    const std::size_t before = Node::liveCount();
    Node& child = node.add<Node>();
    const Handle<> handle(child);
    bool wentOn = false;
    child.run(sequence(call([&] {
                           node.remove();
                           // Handles go empty as soon as the tree lets go of the nodes, but the
                           // count shows that the objects live on until the callback has returned.
                           // A node added to the removed child gets no live handle either.
                           EXPECT_FALSE(handle);
                           EXPECT_EQ(Node::liveCount(), before + 1);
                           EXPECT_FALSE(Handle<>(child.add<Node>()));
                       }),
                       call([&] { wentOn = true; })));
    advance(kFrame);

    EXPECT_FALSE(wentOn);
    // The count taken at the start included node, so one less means that it, the child and the
    // late addition are all gone.
    EXPECT_EQ(Node::liveCount(), before - 1);
    EXPECT_THROW(handle->setZ(1), Error);
}

TEST_F(Nodes, ActionsWaitOutsideTheSceneAndSurviveReparenting) {
    node.run(moveBy(1, {60, 0}));
    advance(0.5);
    // The owner keeps the reference node valid while it is outside the scene. Its move is half
    // done at 30 and must neither advance nor be lost.
    Owned<> kept = node.detach();
    advance(5);
    EXPECT_NEAR(node.position().x, 30, 1e-3);

    scene().adopt(std::move(kept));
    node.reparent(scene().add<Node>());
    advance(0.5);
    EXPECT_EQ(node.position(), Vec2(60, 0));
    // Moving a parent under its own child would close a loop in the tree.
    EXPECT_THROW(node.parent()->reparent(node), Error);
}

TEST_F(Actions, EachKindPassesThroughItsMiddleAndEndsExactly) {
    const auto x = [](const Node& n) -> double { return n.position().x; };
    const auto y = [](const Node& n) -> double { return n.position().y; };
    const auto scale = [](const Node& n) -> double { return n.scale(); };
    const auto angle = [](const Node& n) -> double { return n.rotation(); };
    const auto opacity = [](const Node& n) -> double { return n.opacity(); };
    // Each subject starts at x 10, scale 2 and opacity 100, and is read after 0.5 and 1 second.
    // scaleBy(1, 4) runs from 2 to 8 and so passes 5, while the fades pass 128 because they ignore
    // the starting opacity. Negative times count as zero: that move lands on 15 at once and the
    // last delay fills the second.
    const struct {
        const char* name;
        Action action;
        // A plain function pointer suffices because the readers capture nothing.
        double (*read)(const Node&);
        double middle;
        double end;
    } cases[] = {
        {"moveTo", moveTo(1, {110, 0}), x, 60, 110},
        {"moves add up", parallel(moveBy(1, {100, 0}), moveBy(0.5, {20, 0})), x, 80, 130},
        {"jumpBy", jumpBy(1, {}, 40, 1), y, 40, 0},
        {"scaleTo", scaleTo(1, 4), scale, 3, 4},
        {"scaleBy", scaleBy(1, 4), scale, 5, 8},
        {"rotateTo", rotateTo(1, -720), angle, -360, -720},
        {"fadeIn", fadeIn(1), opacity, 128, 255},
        {"fadeOut", fadeOut(1), opacity, 128, 0},
        {"fadeTo", fadeTo(1, 200), opacity, 150, 200},
        {"tintTo", tintTo(1, {255, 55, 0}), [](const Node& n) -> double { return n.tint().g; }, 155,
         55},
        {"backOut overshoots", easeBackOut(parallel(moveBy(1, {100, 0}))), x, 118.8, 110},
        {"sineIn", easeSineIn(sequence(moveBy(1, {100, 0}))), x, 39.3, 110},
        {"negative time", sequence(delay(-5), moveBy(-1, {5, 0}), delay(1)), x, 15, 15},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Node& subject = scene().add<Node>();
        subject.setPosition(10, 0);
        subject.setScale(2);
        subject.setOpacity(100);
        subject.run(each.action);
        advance(0.5);
        EXPECT_NEAR(each.read(subject), each.middle, 1.01);
        advance(0.5);
        EXPECT_NEAR(each.read(subject), each.end, 1e-3);
        EXPECT_FALSE(subject.hasRunningActions());
    }
}

TEST_F(Actions, RoundsCarrySpareTimeAndAnEmptyEndlessRoundRunsOnceAFrame) {
    int counted = 0;
    int endless = 0;
    int instant = 0;
    node.run(repeat(sequence(delay(0.025), call([&] { ++counted; })), 30));
    node.run(forever(sequence(delay(0.025), call([&] { ++endless; }))));
    node.run(forever(call([&] { ++instant; })));
    advance(1);
    EXPECT_EQ(counted, 30);
    // A round lasts one and a half frames. Without carrying the spare half, each would take two
    // frames and only 30 would fit into the second.
    EXPECT_EQ(endless, 40);
    EXPECT_EQ(instant, 60);
}

TEST_F(Actions, TheExecutingSequenceCountsAsRunningUntilItIsStopped) {
    node.run(sequence(call([&] {
                          EXPECT_TRUE(node.hasRunningActions());
                          // This stops the sequence that is making the call, so hide never runs,
                          // yet an action started afterwards in the same callback does.
                          node.stopAllActions();
                          EXPECT_FALSE(node.hasRunningActions());
                          node.run(place({1, 2}));
                      }),
                      hide()));
    advance(0.1);
    EXPECT_TRUE(node.isVisible());
    EXPECT_EQ(node.position(), Vec2(1, 2));
}

TEST_F(Actions, AStoppedBlinkLeavesTheNodeVisible) {
    node.run(sequence(blink(1, 2)), 7);
    advance(0.1);
    EXPECT_FALSE(node.isVisible());
    // The blink sits inside a sequence, so the stop has to reach the inner action for visibility
    // to be restored.
    node.stopAction(7);
    EXPECT_TRUE(node.isVisible());
}

TEST_F(Actions, AThrowingCallbackIsTrappedAndTheSequenceGoesOn) {
    const test::LogCapture log;
    node.run(sequence(call([] { fail("broken"); }), hide()));
    advance(kFrame);
    EXPECT_EQ(log.errors("broken"), 1);
    EXPECT_FALSE(node.isVisible());
}

TEST_F(Actions, AScenePauseHoldsOnlyWhatWasRunning) {
    Node& doomed = scene().add<Node>();
    Node& later = scene().add<Node>();
    node.run(moveBy(1, {10, 0}));
    doomed.run(delay(1));
    const std::vector<Handle<>> paused = director.pauseAllActions();
    EXPECT_EQ(paused.size(), 2u);

    later.run(moveBy(1, {10, 0}));
    // Its handle stays in the paused list, and resuming has to pass over it.
    doomed.remove();
    advance(1);
    EXPECT_EQ(node.position().x, 0);
    EXPECT_EQ(later.position().x, 10);

    director.resumeActions(paused);
    advance(1);
    EXPECT_EQ(node.position().x, 10);
}

} // namespace
} // namespace qz::engine
