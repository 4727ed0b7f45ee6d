/*
 * Tests animated buttons and the list view with named slots, both placed directly in the running
 * scene. Scripts press, drag and tap them through the client's input, and the tests compare the
 * animation's section, the events heard or the rows still visible.
 */
#include "engine/widgets/input_router.h"
#include "interface/controls/animbutton_mgr.h"
#include "interface/controls/listviewex.h"
#include "interface/scene.h"
#include "support/client_test.h"

#include <gmock/gmock.h>

namespace qz {
namespace {

using namespace animbutton_mgr;
using testing::ElementsAre;

class AnimatedButtons : public test::ClientTest {
protected:
    Widget& add(const char* name, Actions actions, double x = 100) {
        Widget& button = scene::instance().adopt(
            addAnimButton("owner", "scripts/showcase/images/flashs/flicker.sam", actions), 2000);
        button.setName(name);
        button.setTouchPriority(-2000);
        button.setPosition(x, 400);
        return button;
    }

    // The cast to a reference throws if the child under that tag is no animation, so a wrong node
    // fails the test at once.
    static engine::Animation& lookOf(Widget& button) {
        return dynamic_cast<engine::Animation&>(*button.childByTag(mAnimTag));
    }
};

TEST_F(AnimatedButtons, ThePressedLookIsHeldOnlyWhenAReleaseHasItsOwn) {
    // The second action is the pressed look. With two actions it runs out and the first comes
    // back, though the finger is still down; with a third one for the release, the pressed look
    // stops at its end and stays until the finger lifts.
    const engine::Animation& plain = lookOf(add("plain", {"right_go", "right_attack"}));
    play("press plain");
    EXPECT_EQ(plain.section(), "right_attack");
    wait(1);
    EXPECT_EQ(plain.section(), "right_go");
    EXPECT_TRUE(plain.isPlaying());
    play("release");

    const engine::Animation& held = lookOf(add("held", {"", "right_attack", "right_go"}, 400));
    play("press held\nwait 1");
    EXPECT_EQ(held.section(), "right_attack");
    EXPECT_FALSE(held.isPlaying());
    play("release");
    EXPECT_EQ(held.section(), "right_go");
}

TEST_F(AnimatedButtons, EachRegisteredEventReachesItsCallback) {
    using enum ControlEvent;
    Widget& button = add("button", {"right_go"});
    std::vector<ControlEvent> heard;
    // `event` is captured by copy because the callbacks run after the loop variable is gone.
    for (const ControlEvent event : {DragEnter, DragExit, TouchUpInside, TouchUpOutside})
        EventCallBack(button, event, nullptr, [&, event](Widget&) { heard.push_back(event); });
    // Moving 300 down leaves the button and moving back enters it again, so the release counts as
    // inside. The second drag ends outside: an exit, then a release outside.
    play(R"(press button
            move by 0,300
            move by 0,-300
            release
            drag button by 0,300)");
    EXPECT_THAT(heard, ElementsAre(DragExit, DragEnter, TouchUpInside, DragExit, TouchUpOutside));
}

TEST_F(AnimatedButtons, RemovingOneKeepsTheOwnersOthers) {
    Widget& first = add("first", {"right_go"});
    Widget& second = add("second", {"right_go"});
    removeAnimButton("owner", &second);
    // True means that the button is no longer registered: it holds for the removed one and not for
    // the one that remains.
    EXPECT_TRUE(checkAnimButton(second));
    EXPECT_FALSE(checkAnimButton(first));
    removeAnimButton("owner");
    EXPECT_TRUE(checkAnimButton(first));
}

class NamedSlots : public test::ClientTest {
protected:
    // Rows are named row1, row2 and so on, and show their name as text, so a visible text tells
    // which slot it belongs to. Releasing a row's head adds that name to mTapped.
    CListViewEx& listOf(int count) {
        auto& screen = scene::instance().add<CWidget>("layouts/reinforcements_list.json");
        screen.setZOrder(2000);
        CListViewEx& list = CListViewEx::create(screen, "card_panel");
        for (int number = 1; number <= count; ++number) {
            const std::string name = "row" + std::to_string(number);
            list.addSlot(name, "reinforcements", true)->at("name").setText(name);
            list.assignChildEvent(name + ".head", [this, name](Widget&, WidgetEvent event) {
                if (event == WidgetEvent::Release)
                    mTapped.push_back(name);
            });
        }
        return list;
    }

    // Drops the prefab's other texts. The result is sorted as text, not by place on the screen;
    // "row10" would come before "row2", but the lists here stop at nine rows.
    static std::vector<std::string> shownRows(const CListViewEx& list) {
        std::vector<std::string> texts = engine::visibleTexts(list);
        std::erase_if(texts, [](const std::string& text) { return !text.starts_with("row"); });
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // Taps by coordinates, since the rows share the child name "head"; the tap must find the right
    // row by where it lies.
    void tapHead(CListViewEx& list, const char* slot) {
        const engine::Vec2 point = list.getSlot(slot)->at("head").worldPosition();
        play("tap " + std::to_string(int(point.x)) + "," + std::to_string(int(point.y)));
    }

    std::vector<std::string> mTapped;
};

TEST_F(NamedSlots, RemovingASlotTakesItsOwnCellAway) {
    CListViewEx& list = listOf(4);
    // Set by name while row3 is third. Once row1 is gone it is second, as indexes start at 1, and
    // the 7 must have moved along with it.
    list.setSlotUserData("row3", 7);
    list.removeSlot("row1");
    EXPECT_THAT(shownRows(list), ElementsAre("row2", "row3", "row4"));
    EXPECT_EQ(list.getSlotDataByIndex(2)->userData.asInt(), 7);
    EXPECT_GT(list.getSlot("row2")->worldPosition().y, list.getSlot("row3")->worldPosition().y);
    tapHead(list, "row3");
    EXPECT_THAT(mTapped, ElementsAre("row3"));

    list.clearAllSlots();
    EXPECT_THAT(shownRows(list), testing::IsEmpty());
}

TEST_F(NamedSlots, ASlotKeepsItsControlsWhileOutOfView) {
    CListViewEx& list = listOf(9);
    // Nine rows don't fit the view: dragging up hides row1 and dragging down brings it back. Its
    // callback was assigned once, before the scrolling, and must still fire.
    play("drag 320,100 by 0,700\nwait 1");
    EXPECT_THAT(shownRows(list), testing::Not(testing::Contains("row1")));
    play("drag 320,800 by 0,-700\nwait 1");
    tapHead(list, "row1");
    EXPECT_THAT(mTapped, ElementsAre("row1"));
}

TEST_F(NamedSlots, PrefabsAndChildrenAreFoundByName) {
    CListViewEx& list = listOf(1);
    // A known name returns the existing slot even with an unknown prefab.
    EXPECT_EQ(list.addSlot("row1", "nothing"), list.getSlotByIndex(1));
    EXPECT_EQ(list.addSlot("other", "nothing"), nullptr);
    EXPECT_EQ(list.addSlot("other", "reinforcements.nothing"), nullptr);
    // A dot picks a child of the prefab. The two failed calls must have left the name "other"
    // free. This slot is the border alone, so it has no child "name" to assign an event to.
    EXPECT_EQ(list.addSlot("other", "reinforcements.border")->size().width, 108);
    EXPECT_ANY_THROW(list.assignChildEvent("other.name", [](Widget&, WidgetEvent) {}));
}

} // namespace
} // namespace qz
