/*
 * Checks which control a touch reaches and which events that control then hears. Layers are
 * stacked with show, touches are sent by phase or as whole taps and drags, and record notes the
 * event names in heard. Where only the choice of control matters, reached asks for it without
 * sending a touch.
 */
#include <gmock/gmock.h>

#include "core/trap.h"
#include "engine/widgets/controls.h"
#include "support/log_capture.h"
#include "support/widget_stage.h"

namespace qz::engine {
namespace {

using platform::TouchPhase;
using testing::ElementsAre;

constexpr const char* kButton = R"({"Button": "ok", "rect": [100, 100, 100, 100]})";
constexpr Vec2 kOnButton{150, 150};

struct TouchTest : testing::Test, test::WidgetStage {
    // Returns the control it was given, so that calls can be chained.
    Widget& record(Widget& control) {
        control.setEventHandler(
            [this](WidgetEvent event) { heard.emplace_back(eventName(event)); });
        return control;
    }
    Widget* reached() const { return controlAt(director.scene(), kOnButton); }

    std::vector<std::string> heard;
};

TEST_F(TouchTest, ATouchIsATapOnlyWhenLiftedOnTheControl) {
    Widget& button = record(show(kButton).at("ok"));
    tap(kOnButton);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("push", "release"));

    touch(TouchPhase::Began, kOnButton);
    touch(TouchPhase::Moved, {300, 150});
    // Leaving the control releases it, but the touch still belongs to it and ends in a cancel.
    EXPECT_FALSE(button.isPressed());
    touch(TouchPhase::Ended, {310, 150});
    EXPECT_THAT(heard, ElementsAre("push", "move", "cancel"));
    EXPECT_EQ(button.touchStartPos(), kOnButton);
    EXPECT_EQ(button.touchMovePos(), Vec2(300, 150));
    EXPECT_EQ(button.touchEndPos(), Vec2(310, 150));
}

TEST_F(TouchTest, AScreenThatStopsTakingTouchesCancelsTheOneUnderWay) {
    Layer& layer = show(kButton);
    record(layer.at("ok"));
    touch(TouchPhase::Began, kOnButton);
    // The button hears the cancel, and lifting the finger on it afterwards adds no release.
    layer.setTouchEnabled(false);
    touch(TouchPhase::Ended, kOnButton);
    EXPECT_THAT(heard, ElementsAre("push", "cancel"));
}

TEST_F(TouchTest, PriorityDecidesBeforeDrawingOrder) {
    Layer& low = show(kButton, 1);
    Layer& high = show(kButton, 2);
    EXPECT_EQ(reached(), &high.at("ok"));
    // The layer's own priority does not carry its button past the other one. The button's own,
    // lower number does, even though its layer is drawn beneath.
    low.setTouchPriority(-2);
    EXPECT_EQ(reached(), &high.at("ok"));
    low.at("ok").setTouchPriority(-999);
    EXPECT_EQ(reached(), &low.at("ok"));
    low.setVisible(false);
    high.setTouchEnabled(false);
    EXPECT_EQ(reached(), nullptr);
}

TEST_F(TouchTest, UntouchableAndClippedControlsLetTouchesThroughButDisabledOnesDoNot) {
    Layer& layer = show(R"({"Panel": "", "children": [
        {"Button": "back", "rect": [100, 100, 100, 100]},
        {"Button": "front", "rect": [100, 100, 100, 100]},
        {"Panel": "", "rect": [0, 0, 120, 120], "clip": true, "children": [
            {"Button": "clipped", "rect": [100, 100, 100, 100]}]}]})");
    record(layer.at("back"));
    record(layer.at("front")).setEnabled(false);
    // The disabled front button hears nothing and still keeps the tap from the one behind it. The
    // clipped button is drawn last, but (150, 150) lies outside its panel's 120 by 120.
    tap(kOnButton);
    EXPECT_TRUE(heard.empty());
    layer.at("front").setTouchEnabled(false);
    EXPECT_EQ(reached(), &layer.at("back"));
}

TEST_F(TouchTest, ALayerSwallowsOnlyTheTouchesThatItClaims) {
    record(show(kButton).at("ok"));
    bool claims = true;
    show(R"({"Panel": ""})", 254)
        .setTouchHandler({.began = [&](Vec2) { return claims; },
                          .ended = [&](Vec2) { heard.emplace_back("layer"); }});
    tap(kOnButton);
    claims = false;
    tap(kOnButton);
    EXPECT_THAT(heard, ElementsAre("layer", "push", "release"));
}

TEST_F(TouchTest, ACheckBoxReportsItsTapAndThenItsNewState) {
    Widget& box = record(show(R"({"CheckBox": "box", "size": [50, 50]})").at("box"));
    tap(box);
    EXPECT_TRUE(box.isSelected());
    tap(box);
    // The new state follows the release, so a handler for the release runs before the change is
    // reported.
    EXPECT_THAT(heard, ElementsAre("push", "release", "select", "push", "release", "unselect"));
}

TEST_F(TouchTest, AHandlerMayRemoveItsScreenOrThrow) {
    const test::LogCapture log;
    show(kButton).at("ok").setEventHandler([](WidgetEvent) { fail("broken routine"); });
    Layer& top = show(kButton, 1);
    top.at("ok").setEventHandler([&top](WidgetEvent) { top.remove(); });
    // The first event removes the top screen. The rest of this drag must not fall through to the
    // button below, whose handler would log an error.
    drag(kOnButton, kOnButton + Vec2{5, 5});
    EXPECT_EQ(log.errors(), 0);
    tap(kOnButton);
    // Push and release each throw and are logged, so the first failure does not cost the control
    // its next event.
    EXPECT_EQ(log.errors("broken routine"), 2);
}

} // namespace
} // namespace qz::engine
