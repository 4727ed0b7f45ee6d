/*
 * Drags, flings and wheels lists and pages, then checks offsets, visible texts and taps. A list
 * has six slots that it reuses for any number of rows: its handler is asked to fill a slot with a
 * data index and reports success. With slots 100 long and an overlap of 4, rows start 96 apart,
 * which the expected offsets are built from.
 */
#include <gmock/gmock.h>

#include "engine/widgets/list_view.h"
#include "engine/widgets/scroll_view.h"
#include "support/widget_stage.h"

namespace qz::engine {
namespace {

using testing::ElementsAre;

/// A list 400 points long at the origin, of slots 100 long that overlap by 4.
struct ListTest : testing::Test, test::WidgetStage {
    // The list's handler has to be set before the length is given, since that call already asks
    // for the first fills.
    ListView& makeList(Direction direction, int length) {
        auto& list = show(R"({"Panel": ""})").add<ListView>(Size{400, 400}, direction, -4);
        for (int made = 0; made < 6; ++made) {
            Widget& slot = list.addSlot(buildLayout(
                R"({"Button": "", "size": [100, 100], "children": [{"Label": "n"}]})", "slot"));
            slot.setEventHandler([this, &slot](WidgetEvent event) {
                if (event == WidgetEvent::Release)
                    tapped.push_back(slot.index());
            });
        }
        list.setEventHandler([this, &list](WidgetEvent event) {
            // Returning without reporting success leaves the slot unfilled, which is how answers
            // set to false plays an owner that is not ready.
            if (!answers || !list.getUpdateChild())
                return;
            ++(event == WidgetEvent::InitChild ? firstFills : refills);
            list.getUpdateChild()->at("n").setNumber(list.getUpdateDataIndex());
            list.setUpdateSuccess(true);
        });
        list.initChildWithDataLength(length, true);
        return list;
    }

    std::vector<int> tapped;
    int firstFills = 0;
    int refills = 0;
    bool answers = true;
};

TEST_F(ListTest, ATapOnARecycledRowSelectsTheRowShown) {
    ListView& list = makeList(Direction::Vertical, 5000);
    EXPECT_EQ(firstFills, 6);
    for (int times = 0; times < 4; ++times)
        drag({200, 50}, {200, 50 + 3 * 96});
    EXPECT_TRUE(tapped.empty());
    EXPECT_NEAR(list.offset().y, 12 * 96, 0.1);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("12", "13", "14", "15"));
    // One refill for each row that came in is enough.
    EXPECT_LE(refills, 12);
    // The point is 150 below the top, and (1152 + 150) / 96 falls in row 13. The slot must report
    // that row and not its own place among the six.
    tap({200, 250});
    EXPECT_THAT(tapped, ElementsAre(13));
}

TEST_F(ListTest, AHorizontalListRunsFromTheLeft) {
    makeList(Direction::Horizontal, 20);
    drag({390, 200}, {390 - 3 * 96, 200});
    tap({50, 200});
    EXPECT_THAT(tapped, ElementsAre(3));
}

TEST_F(ListTest, AFlingGlidesOnAndEveryEndSpringsBack) {
    ListView& list = makeList(Direction::Vertical, 10);
    drag({200, 350}, {200, 50});
    // The list may be pulled beyond its start while held, but has to return to 0.
    EXPECT_LT(list.offset().y, -50);
    advance(2);
    EXPECT_EQ(list.offset().y, 0);

    drag({200, 20}, {200, 390}, 0);
    advance(3);
    EXPECT_FALSE(list.isMoving());
    // The last row starts at 864 and ends at 964; less the view of 400, the greatest offset is
    // 564.
    EXPECT_EQ(list.offset().y, 9 * 96 + 100 - 400);
}

TEST_F(ListTest, ARefillKeepsThePlaceUnlessItIsFromTheTop) {
    ListView& list = makeList(Direction::Vertical, 50);
    list.moveChildren(960);
    refills = 0;
    list.initChildWithDataLength(50);
    EXPECT_EQ(list.offset().y, 960);
    // Keeping the place still refills all six slots, as the data may have changed.
    EXPECT_EQ(refills, 6);

    list.initChildWithDataLength(2);
    EXPECT_THAT(texts(), ElementsAre("0", "1"));
    list.initChildWithDataLength(50);
    list.reveal(30);
    // Revealing a row below the view scrolls only until it rests on the bottom edge.
    EXPECT_EQ(list.slotShowing(30)->worldBounds().y, 0);
    list.initChildWithDataLength(50, true);
    EXPECT_EQ(list.slotShowing(0), list.slots().front());
    list.initChildWithDataLength(0);
    EXPECT_TRUE(texts().empty());
}

TEST_F(ListTest, AnUnansweredSlotIsAskedForAgain) {
    answers = false;
    makeList(Direction::Vertical, 2);
    EXPECT_TRUE(texts().empty());
    answers = true;
    advance(kFrame);
    EXPECT_THAT(texts(), ElementsAre("0", "1"));
}

TEST_F(ListTest, AControlThatSendsNoEventsIsTappedButDoesNotScroll) {
    ListView& list = makeList(Direction::Vertical, 50);
    list.slotShowing(1)->setSendEvent(false);
    // Row 1 covers y from 204 to 304, so the finger is lifted on the same control and it counts as
    // a tap.
    drag({200, 220}, {200, 280});
    EXPECT_EQ(list.offset().y, 0);
    EXPECT_THAT(tapped, ElementsAre(1));
}

TEST_F(ListTest, TheWheelScrollsOnlyAnUncoveredList) {
    ListView& list = makeList(Direction::Vertical, 50);
    router.handle(platform::WheelEvent{200, 200, 0, -2});
    advance(1);
    const float scrolled = list.offset().y;
    EXPECT_GT(scrolled, 100);
    // A touchable panel above the list has to stop the wheel as well.
    show(R"({"Panel": "cover", "touch": true})", 5);
    router.handle(platform::WheelEvent{200, 200, 0, -2});
    advance(1);
    EXPECT_EQ(list.offset().y, scrolled);
}

TEST(PageViewTest, ASwipeTurnsThePageWhileAnInnerViewScrollsTheOtherWay) {
    test::WidgetStage stage;
    auto& pages = stage
                      .show(R"({"Pages": "pages", "rect": [0, 0, 400, 400], "children": [
                          {"Scroll": "inner", "inner": [400, 1000]},
                          {"Panel": "", "children": [{"Label": "", "text": "second"}]}]})")
                      .at<PageView>("pages");
    int turns = 0;
    pages.setEventHandler([&](WidgetEvent event) { turns += event == WidgetEvent::PageTurning; });

    // Mostly vertical, so the inner view takes the whole drag and the page stays put.
    stage.drag({200, 100}, {190, 300});
    EXPECT_NEAR(pages.at<ScrollView>("inner").offset().y, 200, 0.1);
    // 50 of 400 points is too short a swipe, and the page slides back.
    stage.drag({300, 200}, {250, 200});
    stage.advance(1);
    EXPECT_EQ(pages.offset().x, 0);

    // The second swipe meets the last page, so only one turn is counted.
    for (int swipes = 0; swipes < 2; ++swipes) {
        stage.drag({350, 200}, {100, 200});
        stage.advance(1);
    }
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(pages.offset().x, 400);
    EXPECT_THAT(stage.texts(), ElementsAre("second"));
}

} // namespace
} // namespace qz::engine
