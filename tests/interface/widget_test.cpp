/*
 * Runs screens, lists, rich text, tables and animation nodes on a test stage and checks what taps
 * and passing time bring about. The fixture writes small JSON layouts as assets; a typical test
 * opens a Sample in the scene, binds routines to its named controls and taps them. The routines
 * leave numbers in Sample::notes, so the order and the count of the calls are compared together.
 * Time moves when a test advances it, and the fixture drops the modules when a test is over.
 */
#include "interface/widget.h"

#include <gmock/gmock.h>

#include "base/import.h"
#include "base/storage.h"
#include "base/tick_mgr.h"
#include "core/trap.h"
#include "engine/widgets/controls.h"
#include "interface/common_fun_display.h"
#include "interface/controls/motion_clip_node.h"
#include "interface/controls/rich_text_view.h"
#include "interface/controls/table_view.h"
#include "interface/controls/ui_helper.h"
#include "interface/scene.h"
#include "interface/sound.h"
#include "platform/audio.h"
#include "support/log_capture.h"
#include "support/widget_stage.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Sample : CWidget {
    Sample() : CWidget("layouts/sample.json") {}
    // Takes an int so that one routine can serve bound numbers, tab and row indices, and
    // onVisible(), whose bool arrives as 1 or 0.
    void note(int number) { notes.push_back(number); }
    void onVisible(bool visible) override { note(visible); }
    void fillRow(Widget& row, int index) { row.at("name").setNumber(index); }

    std::vector<int> notes;
};

struct ScreenTest : testing::Test, test::WidgetStage {
    ScreenTest() {
        // The cover has the rect of the list, takes touches and starts hidden, so showing it puts
        // it between a tap and the rows. With a repeat of 2 and a step of 60 the check box becomes
        // tab1 at x 400 and tab2 at x 460.
        writeAsset("layouts/sample.json", R"({"Panel": "sample", "z": 3, "children": [
            {"List": "list", "rect": [0, 0, 300, 400]},
            {"Panel": "cover", "rect": [0, 0, 300, 400], "touch": true, "visible": false},
            {"Button": "ok", "rect": [400, 0, 100, 100]},
            {"CheckBox": "tab${i}", "rect": [400, 200, 50, 50], "repeat": 2, "step": [60, 0]},
            {"Input": "text", "rect": [100, 600, 200, 50]},
            {"Panel": "board", "rect": [100, 800, 100, 50], "z": 2}]})");
        writeAsset("layouts/row.json", R"({"Panel": "", "size": [300, 100], "children": [
            {"Label": "name"}, {"List": "inner", "rect": [0, 0, 10, 10], "touch": false}]})");
    }
    // This body runs before the log member and the stage base are destroyed, so what the modules
    // do on their way out still finds both.
    ~ScreenTest() override { dropModules(); }

    static Sample& open() { return scene::instance().add<Sample>(); }

    test::LogCapture log;
};

TEST_F(ScreenTest, TheFirstBindingWinsUntilItsOwnerIsDestroyed) {
    Sample& screen = open();
    Sample& other = open();
    // Both screens have an ok button at the same place. A z of 1 against the layout's 3 puts the
    // other screen below, so the tap reaches the button that has the binding.
    other.setZOrder(1);
    other.onTap(screen.at("ok"), [&] { screen.note(5); });
    screen.onTap("ok", &Sample::note, 6);
    tap(screen.at("ok"));
    other.destroy();
    // The refused binding of 6 was not kept in reserve: with the owner gone this tap adds no note,
    // and the button is free for the binding of 7.
    tap(screen.at("ok"));
    screen.onTap("ok", &Sample::note, 7);
    tap(screen.at("ok"));
    EXPECT_THAT(screen.notes, ElementsAre(5, 7));
}

TEST_F(ScreenTest, ANewControlAtTheAddressOfAFreedOneGetsItsOwnRoutine) {
    struct SameAddress : engine::Panel {
        using Panel::Panel;
        // Hands out the same static buffer each time, so the second control has the address of the
        // first. A binding remembered by address alone would then run the routine of round 1
        // again.
        static void* operator new(std::size_t) {
            alignas(Panel) static char storage[sizeof(Panel)];
            return storage;
        }
        static void operator delete(void*) {}
    };
    Sample& screen = open();
    for (const int round : {1, 2}) {
        Widget& control = screen.add<SameAddress>(engine::Size{50, 50});
        screen.onTap(control, &Sample::note, round);
        tap(control);
        control.remove();
        // The buffer holds one control at a time, so the removed one has to be gone before the
        // next round builds another in it.
        advance(kFrame);
    }
    EXPECT_THAT(screen.notes, ElementsAre(1, 2));
}

TEST_F(ScreenTest, ARoutineMayDestroyItsScreen) {
    const engine::Handle<Sample> screen = open();
    screen->onTap("ok", &Sample::destroy);
    // Leaves a one-second timer running on a control of the screen that is about to go. The tick
    // of 2 s below passes its end, when the control no longer exists.
    screen->setDisableTime("tab1", 1);
    tap(screen->at("ok"));
    tick_mgr::process(2, 2);
    EXPECT_FALSE(screen);
    EXPECT_EQ(scene::instance().childCount(), 0u);
}

TEST_F(ScreenTest, ATapClicksUnlessSoundIsOff) {
    Sample& screen = open();
    // The routine is empty, so the effect counted below comes from the tap itself.
    screen.onTap("ok", [] {});
    tap(screen.at("ok"));
    EXPECT_EQ(sound::audio().recentEffects().size(), 1u);
    storage::set("openSound", false);
    tap(screen.at("ok"));
    EXPECT_TRUE(sound::audio().recentEffects().empty());
}

TEST_F(ScreenTest, EverySetVisibleIsReported) {
    Sample& screen = open();
    // The new screen has noted nothing so far: opening it does not call onVisible(), but this call
    // does.
    screen.setVisible(true);
    screen.setVisible(false);
    EXPECT_THAT(screen.notes, ElementsAre(1, 0));
}

TEST_F(ScreenTest, MissingThingsAreNamed) {
    Sample& screen = open();
    screen.onTap("nope", [] {});
    EXPECT_EQ(log.errors("No such child control named : nope"), 1);
    EXPECT_EQ(screen.getWidgetByName("ok.nope", true), nullptr);
    EXPECT_EQ(log.errors("No such child named: ok.nope"), 1);
    EXPECT_THAT([] { CWidget("layouts/nope.json"); },
                ThrowsMessage<Error>(HasSubstr("Load layout failed: layouts/nope.json")));
    EXPECT_THAT([&] { ui_helper::createListView(screen, "list", "nope.json", 0); },
                ThrowsMessage<Error>(HasSubstr("Can't load layout : nope.json")));
}

TEST_F(ScreenTest, TheChosenTabIsSelectedAndUntouchable) {
    Sample& screen = open();
    screen.onTabs({"tab1", "tab2"}, &Sample::note);
    // The second tap on tab2 finds it untouchable and is not reported, so three taps give two
    // notes. Indices count from 0, and binding the tabs reports none of them.
    for (const char* tab : {"tab2", "tab2", "tab1"})
        tap(screen.at(tab));
    EXPECT_THAT(screen.notes, ElementsAre(1, 0));
    EXPECT_TRUE(screen.at("tab1").isSelected());
    EXPECT_FALSE(screen.at("tab2").isSelected());
}

TEST_F(ScreenTest, AListTakesItsPlaceholdersPlaceAndReportsTheTappedIndex) {
    Sample& screen = open();
    // Rows are 100 high with a gap of -4, so one starts 96 after another. The view of 400 spans a
    // little over four of them, and six slots serve the whole list.
    ListView& list = screen.bindList("list", "layouts/row.json", -4, &Sample::fillRow);
    screen.onRowTap(list, "", &Sample::note);
    EXPECT_EQ(list.slots().size(), 6u);
    list.initChildWithDataLength(100);
    // Scrolls by exactly 40 rows, which puts row 40 at the top. Heights count upwards, so the tap
    // at 350 falls between 300 and 400, on that top row.
    list.moveChildren(96 * 40);
    tap({150, 350});
    screen.at("cover").setVisible(true);
    tap({150, 250});
    EXPECT_THAT(screen.notes, ElementsAre(40));

    // The last argument asks for ten slots, though the inner view is only 10 high. Their names
    // carry on the number of the outer slot, so the tenth inside slot_2 is slot_2_10 and differs
    // from those inside other rows.
    const ListView& inner = ui_helper::createListView(
        screen.at("list.slot_2"), "inner", "layouts/row.json", 0, Direction::Vertical, 10);
    EXPECT_EQ(inner.slots().back()->name(), "slot_2_10");

    writeAsset("layouts/pieces.json", R"({"Panel": "", "children": [
        {"Panel": "a", "size": [60, 50]}, {"Panel": "b", "size": [60, 50]}]})");
    ListView& named = ui_helper::createListView(screen, "board", "layouts/pieces.json", 10,
                                                Direction::Vertical, 0, {"a", "b"});
    named.initChildWithDataLength(2);
    EXPECT_EQ(named.slots().back()->name(), "slot_b");
    // The board spans heights 800 to 850. Piece a stands at 800, and b lies its height of 50 and
    // the gap of 10 lower, at 740.
    EXPECT_EQ(named.slots().back()->worldBounds(), engine::Rect(100, 740, 60, 50))
        << "placed by its centre at half its width, against the left edge";
}

TEST_F(ScreenTest, AnEditBoxLandsOnItsPlaceholder) {
    Sample& screen = open();
    const engine::EditBox& box = ui_helper::createEditBox(screen.at("text"), "请输入", "", 2);
    EXPECT_EQ(box.worldBounds(), engine::Rect(100, 600, 200, 50));
    // The tap gives the box the focus, without which the text event has nowhere to go. The limit
    // of 2 counts characters, not bytes: each of these takes three bytes in UTF-8.
    tap(box);
    router.handle(platform::TextEvent{"一二三"});
    EXPECT_EQ(screen.at("text").text(), "一二");
}

TEST_F(ScreenTest, RichTextIsMeasuredAtOnce) {
    const std::string markup = "</{color:255,0,0,255}一二三四五/>六七八九十";
    Widget& board = open().at("board");
    CRichTextView line(board, {.dir = Direction::Horizontal, .page_spacing = {9, 9, 9}});
    line.setDefalutFontSize(20);
    line.setRTFString(markup);
    // Ten characters at size 20 make 200. The colour tag and the page spacing add nothing, and no
    // frame has to pass before the size is known.
    EXPECT_NEAR(line.getContentSize().width, 200, 1);
    CRichTextView block(board);
    block.setRTFString(markup);
    EXPECT_LE(block.getContentSize().width, 100);
    EXPECT_EQ(block.view().direction(), Direction::Vertical);
    EXPECT_EQ(block.view().z(), 2);
    // The board's z of 2 returns as the z of the view and, negated, as its touch priority.
    EXPECT_EQ(block.view().touchPriority(), -2);

    block.destroy();
    // After destroy() a new string is accepted and shows nothing, as the list of texts below
    // proves.
    block.setRTFString(markup);
    line.setText("a/>b");
    // An empty setText() leaves the old text standing, whereas an empty setRTFString() clears it.
    // setText() also shows the markup sign as it is.
    line.setText("");
    EXPECT_THAT(texts(), ElementsAre("a/>b"));
    line.setRTFString("");
    EXPECT_TRUE(texts().empty());
}

TEST_F(ScreenTest, ATableReusesTheCellsThatLeaveTheView) {
    struct Table : CTableView {
        Table() : CTableView({100, 100}) {}
        int numberOfCellsInTableView() override { return 50; }
        engine::Owned<Cell> tableCellAtIndex(int) override {
            engine::Owned<Cell> cell = dequeueCell();
            // Has to come before the return, which moves the cell away. An empty result from
            // dequeueCell() means that there was none to reuse, so this counts the cells really
            // built.
            made += !cell;
            return cell ? std::move(cell) : engine::make<Cell>();
        }
        void tableCellTouched(Cell& cell, engine::Vec2) override { touched = cell.index(); }

        int made = 0;
        int touched = -1;
    };
    Table& table = scene::instance().add<Table>();
    tap({10, 90});
    // Indices run upwards: the last, 49, is at the top of the view at first, and after the scroll
    // a tap at height 40 finds 1, with 0 below it. Fifty indices need four cells.
    EXPECT_EQ(table.touched, 49);
    table.scrollToEnd();
    tap({10, 40});
    EXPECT_EQ(table.touched, 1);
    EXPECT_EQ(table.made, 4);
}

TEST_F(ScreenTest, AnAnimationNodeIsRegisteredForItsLifeAndOneThatPlaysOnceGoesAtItsEnd) {
    writeAsset("fx/a.sam", R"({"size": [10, 10], "sections": {"effect": {"duration": 0.5}}})");
    std::vector<std::string> ends;
    const CMotionClipNode::Listener listener{
        .onAnimSectionEnd = [&](CMotionClipNode& sender, const std::string& label) {
            ends.push_back(std::to_string(sender.id()) + " " + label + " " + sender.path());
        }};
    auto& kept = scene::instance().add<CMotionClipNode>("fx/a.sam", 7, listener);
    kept.play("effect");
    bool ended = false;
    common_fun::playOnce(motion_clip_node::effectOnce("fx/a.sam", [&] { ended = true; }),
                         scene::instance(), {});
    EXPECT_EQ(motion_clip_node::registered(), 2u);

    // Goes past the section's 0.5 s. Both nodes have ended, but only the one that plays once
    // leaves the register; the other stays until it is removed.
    advance(0.6);
    EXPECT_THAT(ends, ElementsAre("7 effect fx/a.sam"));
    EXPECT_TRUE(ended);
    EXPECT_EQ(motion_clip_node::registered(), 1u);
    kept.remove();
    advance(kFrame);
    EXPECT_EQ(motion_clip_node::registered(), 0u);
}

} // namespace
} // namespace qz
