// The tutorial engine, and the shake detector that it gates. Both need an open link.
#include <gmock/gmock.h>

#include "base/data_mgr.h"
#include "engine/shapes.h"
#include "interface/controls/guide_overlay.h"
#include "interface/gift_bag.h"
#include "interface/message.h"
#include "interface/zorder.h"
#include "network/framing.h"
#include "network/network_mgr.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "rules/global.h"
#include "rules/records/player.h"
#include "settings/settings.h"
#include "support/stage_fixture.h"

namespace qz {
namespace {

using platform::TouchPhase;
using platform::WebSocketEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// Shared state between the fakes and the tests: Link adds to `saves` and drains `linkEvents`,
// Buttons adds to `taps`, and the tests read what was sent to the server and which controls a
// touch reached.
struct Record {
    std::vector<std::string> taps;
    std::vector<std::string> saves;
    std::vector<WebSocketEvent> linkEvents;
};

const Module<Record> record("test.guide_record");

// Takes the place of the server connection. It answers nothing: of the messages sent it keeps the
// body of CS_SaveNovice alone, and the only events it delivers are those a test queued through
// raise().
class Link : public platform::WebSocket {
public:
    void send(std::string frame) override {
        algo::unpackMessage(mPieces, frame, [](const Value& envelope) {
            if (envelope["id"].asString() == "CS_SaveNovice")
                record->saves.push_back(envelope["msg"].dump());
        });
    }
    void close() override {}
    // The exchange empties the queue while handing it over, so an event raised once is delivered
    // once.
    std::vector<WebSocketEvent> poll() override { return std::exchange(record->linkEvents, {}); }

private:
    // A member rather than a local, because unpackMessage needs the same object for each frame of
    // the connection.
    algo::Reassembly mPieces;
};

// A screen that logs the names of its direct children as they are touched. The desk and away
// screens write to the same list, so a test that visits both sees their taps in one sequence.
class Buttons : public CWidget {
public:
    explicit Buttons(const std::string& layout) : CWidget(layout) {
        for (engine::Node* child : root().children()) {
            // The cast is unchecked: each direct child in a layout used with this class has to be
            // a Widget.
            assignWidgetEvent(static_cast<Widget*>(child), [](Widget& button, WidgetEvent event) {
                // Without Push and Move, a tap or a drag on a panel leaves one entry, however many
                // moves it had.
                if (event != WidgetEvent::Push && event != WidgetEvent::Move)
                    record->taps.push_back(button.name());
            });
        }
    }
};

// Makes the class known under the name that the second column of the initLayouts rows refers to.
const layout_mgr::ScreenClass<Buttons> kButtons("test.Buttons");

class Guide : public test::StageTest {
protected:
    // Long enough after a step has started for its touches to count. The first test shows a tap
    // before this pause being ignored.
    static constexpr double kPause = 0.41;

    // Leaves each test on the home screen with an open link and a logged-in player who has
    // finished no guide. The hidden sheet spans x 80 to 380 and y 180 to 280, so once shown it
    // covers `left` completely and stays clear of `right`, which begins at x 400.
    Guide() {
        writeLayout("desk", R"({"Panel": "desk", "children": [
            {"Panel": "left", "rect": [100, 200, 50, 40]},
            {"Panel": "right", "rect": [400, 200, 50, 40]},
            {"Panel": "btn1", "rect": [400, 600, 50, 40]},
            {"CheckBox": "tick", "style": "tick", "at": [100, 600]},
            {"Panel": "sheet", "rect": [80, 180, 300, 100], "visible": false}]})");
        writeLayout("bar", R"({"Panel": "bar"})");
        writeLayout("away", R"({"Panel": "away", "children": [
            {"Panel": "back", "rect": [300, 700, 60, 40]}]})");
        initLayouts("home,test.Buttons,layouts/desk.json,,,TRUE,\n"
                    "main,test.Buttons,layouts/bar.json,,,,\n"
                    "status,test.Buttons,layouts/bar.json,,,,\n"
                    "away,test.Buttons,layouts/away.json,,,,\n",
                    "home,,home,main,status\nresult,,,,\ncombat,,,,\naway,,away,,\n");
        layout_mgr::switchState("home");
        wait(0.3);
        openLink();
        logIn(Value::table());
    }

    // Also called in the middle of a test to reconnect after a Close. The hooks and the socket
    // factory are in place before init(), and the Open event is raised last, once there is a Link
    // to deliver it.
    static void openLink() {
        network_mgr::Hooks hooks;
        hooks.isAtLogin = [] { return true; };
        hooks.showSpinner = hooks.showMessage = [](std::string_view) {};
        hooks.hideSpinner = [] {};
        hooks.showOpResult = [](eopr::Code) {};
        // This hook ties the two modules together: a closed link ends the running guide through
        // it.
        hooks.stopTutorial = novice_guide::stop;
        network_mgr::setHooks(hooks);
        network_mgr::setWebSocketFactory([](const auto&) { return std::make_unique<Link>(); });
        network_mgr::init();
        raise(WebSocketEvent::Kind::Open);
    }

    // Queues the event and polls at once, so its effects can be checked on the next line.
    static void raise(WebSocketEvent::Kind kind) {
        record->linkEvents.push_back({kind, ""});
        network_mgr::poll();
    }

    // Replaces all player data, which also forgets the finished guides; loops use it to run the
    // same guide again. Level 6 matters to the rows in ConditionsChooseTheGuide that name a level.
    static void logIn(const Value& novice) {
        data_mgr::clear();
        data_mgr::set("player_infor", Value::table({{"lv", 6}, {"novice", novice}}));
    }

    /// Rows of "Id,Level,Previous,Cond1,Param1" and of "Id," followed by `stepColumns`.
    void play(const std::string& guides, const std::string& stepColumns, const std::string& steps) {
        writeTable("settings", "KeyName,CsvName,Load,CL\n"
                               "NoviceGuide,settings/guides.csv,loadNoviceGuide,TRUE\n"
                               "NoviceGuideStep,settings/steps.csv,loadNoviceGuideStep,TRUE\n");
        writeTable("guides", "Id,Level,Previous,Cond1,Param1\n" + guides);
        writeTable("steps", "Id," + stepColumns + "\n" + steps);
        // A failed ASSERT leaves play() only, not the test that called it. The two frames after a
        // good load let a guide whose condition already holds start and set up its first step.
        ASSERT_TRUE(settings::init(false, "CL"));
        wait(2 * kFrame);
    }

    // Both bars must be free, so a guide that releases just one of them still fails the check.
    static bool barsTakeTouches() {
        return layout_mgr::get("main")->isTouchEnabled() &&
               layout_mgr::get("status")->isTouchEnabled();
    }

    // Waits `gap` seconds before each jolt and then holds the phone still for 0.55 s. The pause at
    // the end matters, since a count is reported only when the phone has come to rest.
    void shakePhone(int jolts, double gap = 2 * kFrame) {
        for (int i = 0; i < jolts; ++i) {
            wait(gap);
            jolt();
        }
        wait(0.55);
    }

    void countShakes(bool staysArmed) {
        // The callback's result decides whether the registration lives on: false ends it after the
        // first report. With 1 as the first argument a single jolt is not reported but two are, as
        // CountModeNeedsQuickJoltsAndNoOpenPopup shows.
        shake::shakeSpecifiedNumber(1, &mHolder, [this, staysArmed](int jolts) {
            mShakes.push_back(jolts);
            return staysArmed;
        });
    }

    // Owns the shake registration, which ends with it, so the callback that captures `this` does
    // not outlive the fixture.
    Holder mHolder;
    std::vector<int> mShakes;
};

TEST_F(Guide, OnlyTheLitRegionTakesTouches) {
    play("1,0,-1,,\n", "Touch,Type", "1,home.left,\n1,,启用主界面\n");
    EXPECT_FALSE(barsTakeTouches());
    tap("left");
    EXPECT_THAT(record->taps, IsEmpty()) << "too soon after the step started";

    // `left` spans x 100 to 150 and y 200 to 240. Touches exactly on x 150 and on x 100 are
    // refused, while (149, 239), just inside the far corner, goes through.
    wait(kPause);
    tap("right");
    tapAt({150, 220});
    tapAt({100, 220});
    EXPECT_THAT(record->taps, IsEmpty());
    tapAt({149, 239});
    EXPECT_THAT(record->taps, ElementsAre("left"));

    // The second step has no target and waits for nothing, so one frame is enough to run it, free
    // the bars and finish the guide. Exactly one save is sent, for the guide and not for each
    // step.
    step();
    EXPECT_FALSE(novice_guide::running());
    EXPECT_TRUE(barsTakeTouches());
    EXPECT_TRUE(player().novice().get(1));
    EXPECT_THAT(record->saves, ElementsAre("{1=true}"));
}

// While its target is hidden the step lights nothing and lets nothing through, not even a tap on
// another control. Once the target shows, no new pause is needed, because the time since the step
// started has already passed.
TEST_F(Guide, AStepWaitsWithItsRegionForATargetOutOfSight) {
    control("left").setVisible(false);
    play("1,0,-1,,\n", "Touch", "1,home.left\n");
    wait(kPause);
    tap("right");
    tap("left");
    EXPECT_TRUE(novice_guide::running());
    EXPECT_THAT(record->taps, IsEmpty());

    control("left").setVisible(true);
    tap("left");
    EXPECT_THAT(record->taps, ElementsAre("left"));
    EXPECT_TRUE(novice_guide::isGuided(1));
}

TEST_F(Guide, AStepOnAScreenThatHasBeenLeftGivesWayAndComesBackWithItsScreen) {
    // Counts the log lines, so the test can tell a guide that gives way once from one that tries
    // again each frame.
    const auto gaveWay = [&] { return mLog.count(core::LogLevel::Info, "gives way"); };
    play("1,0,-1,打开界面,home\n2,0,-1,打开界面,away\n", "Touch", "1,home.left\n2,home.right\n");
    wait(kPause);
    ASSERT_EQ(novice_guide::getGuidedId(), 1);

    // A reply switches the state while the step is drawn: the very next touch is the player's.
    layout_mgr::switchState("away");
    tap("back");
    EXPECT_THAT(record->taps, ElementsAre("back"));
    EXPECT_TRUE(barsTakeTouches());
    EXPECT_THAT(record->saves, IsEmpty());

    // Guide 2 starts on this screen but points at the one left: it gives way once, not every frame.
    wait(1);
    // One line for guide 1, whose screen was left, and one for guide 2, which started here and
    // points at home. Sixty or so further frames add none.
    EXPECT_EQ(gaveWay(), 2);
    EXPECT_FALSE(novice_guide::running());

    layout_mgr::switchState("home");
    wait(kPause);
    EXPECT_EQ(novice_guide::getGuidedId(), 1) << "stopped, not barred";
    tap("left");
    EXPECT_TRUE(novice_guide::isGuided(1));
    // Guide 1 is finished by now, so the third line can only come from guide 2, which starts again
    // because its screen has been opened anew.
    layout_mgr::switchState("away");
    wait(kPause);
    EXPECT_EQ(gaveWay(), 3) << "offered again once its screen had gone";
}

// Each case starts its guide by entering home, then leaves for the other screen and taps there.
// Whether that tap reaches `back` tells if the guide gave way or took the touch for itself.
TEST_F(Guide, AStepGivesWayWhenTheScreenOfWhatItLightsOrTouchesIsLeftHoweverItsTouchIsGiven) {
    const struct {
        const char* columns;
        const char* step;
        bool givesWay;
    } cases[] = {
        {"Touch,HighLight", R"("[100,200,50,40]",home.left)", true},
        {"Touch,TouchUp", R"("[100,200,50,40]",home.right)", true},
        {"Wait,HighLight", "TRUE,home.left", true},
        {"Shake,HighLight", "TRUE,home.left", true},
        // Nothing of it names a screen, and the very next tap moves it on.
        {"Wait,HighLight", R"(TRUE,"[100,200,50,40]")", false},
    };
    for (const auto& [columns, step, givesWay] : cases) {
        SCOPED_TRACE(step);
        // Home has to be entered after the tables are loaded, because entering it is what triggers
        // the guide. Leaving it first makes that possible in every round.
        layout_mgr::switchState("away");
        record->taps.clear();
        play("1,0,-1,打开界面,home\n", columns, std::string("1,") + step + "\n");
        layout_mgr::switchState("home");
        wait(kPause);
        ASSERT_TRUE(novice_guide::running());

        layout_mgr::switchState("away");
        tap("back");
        // The bool serves as the element count: one "back" if the guide gave way, an empty list if
        // the tap was used to move the guide on.
        EXPECT_EQ(record->taps, std::vector<std::string>(givesWay, "back"));
        EXPECT_FALSE(novice_guide::running());
        EXPECT_TRUE(barsTakeTouches() || !givesWay) << "giving way frees them";
        EXPECT_EQ(novice_guide::isGuided(1), !givesWay) << "it ran past its only step";
        // Clears the finished mark that the last case leaves on guide 1.
        logIn(Value::table());
    }
}

TEST_F(Guide, StepsWaitForTheirDelayAndForATap) {
    play("1,0,-1,,\n", "Delay,Wait,Type,Pos,Content",
         "1,1500,TRUE,对话下,左,你好\n1,0,,,,\n1,0,,,,\n1,0,TRUE,对话上,右,再见\n");
    // The delay is in milliseconds: after 1.4 s the text is still missing, and 0.15 s later it is
    // there.
    wait(1.4);
    tap("left");
    EXPECT_FALSE(shows("你好"));
    wait(0.15);
    EXPECT_TRUE(shows("你好"));
    EXPECT_EQ(control("image_left").position(), engine::Vec2(180, 200));

    // The text is only about 0.05 s old, yet this tap moves the guide on, so the delay counts
    // towards the pause before touches are accepted.
    tap("left");
    wait(0.3);
    EXPECT_TRUE(shows("再见")) << "two steps in a row advance by themselves";
    EXPECT_FALSE(shows("你好"));
    // About 0.3 s into the last step a tap is still too early; after another 0.15 s it ends the
    // guide. None of these taps reaches the control beneath.
    tap("left");
    EXPECT_TRUE(novice_guide::running());
    wait(0.15);
    tap("left");
    EXPECT_FALSE(novice_guide::running());
    EXPECT_FALSE(shows("再见"));
    EXPECT_THAT(record->taps, IsEmpty());
}

// The touch starts on a region given as a plain rectangle, the same one as `left`, and has to end
// on `right`. Letting go at (300, 500) changes nothing and the player may try again; (420, 220)
// lies within `right` and finishes the step. Both drags are logged by `left`, where they began.
TEST_F(Guide, ADragAdvancesOnlyOntoItsTarget) {
    play("1,0,-1,,\n", "Touch,TouchUp", "1,\"[100,200,50,40]\",home.right\n");
    const auto dragTo = [&](engine::Vec2 point) {
        touch(TouchPhase::Began, {120, 220});
        touch(TouchPhase::Moved, point);
        touch(TouchPhase::Ended, point);
    };
    dragTo({300, 500});
    EXPECT_TRUE(novice_guide::running());
    dragTo({420, 220});
    EXPECT_FALSE(novice_guide::running());
    EXPECT_THAT(record->taps, ElementsAre("left", "left"));
}

// Buttons would log a Release as well, so the single entry shows that the guide took over the
// touch as soon as the box was selected.
TEST_F(Guide, TheCheckBoxStepsAdvanceOnSelect) {
    play("34,0,-1,,\n", "Touch", "34,\n34,home.tick\n");
    wait(2 * kPause);
    tap("tick");
    EXPECT_THAT(record->taps, ElementsAre("tick")) << "the Select, without its Release";
    EXPECT_TRUE(novice_guide::isGuided(34));
}

// One row for each kind of condition, with an event that must not start the guide and one that
// must. An item row without a parameter accepts any item, and -1 accepts any card. A level-up to 6
// satisfies 5. The Level column wants an exact match: at level 6 the guide for level 5 stays quiet
// until the player is set to 5.
TEST_F(Guide, ConditionsChooseTheGuide) {
    const struct {
        const char* row;
        std::function<void()> miss;
        std::function<void()> hit;
    } cases[] = {
        {"1,6,-1,获得物品,7", [] { novice_guide::notifyItem(8); },
         [] { novice_guide::notifyItem(7); }},
        {"2,0,-1,获得物品,", [] {}, [] { novice_guide::notifyItem(8); }},
        {"3,0,-1,获得卡牌,-1", [] { novice_guide::notifyItem(8); },
         [] { novice_guide::notifyCard(3); }},
        {"4,0,-1,等级提升,5", [] { novice_guide::notifyLevelUp(4); },
         [] { novice_guide::notifyLevelUp(6); }},
        {"5,0,-1,前往功能,开启竞技", [] { novice_guide::notifyFeature("开启虫洞"); },
         [] { novice_guide::notifyFeature("开启竞技"); }},
        {"6,5,-1,,", [] {}, [] { player().setLv(5); }},
        {"7,0,99,,", [] {}, [] { player().novice().set(99); }},
        {"8,0,-1,打开界面,result", [] {}, [] { layout_mgr::switchState("result"); }},
    };
    int id = 0;
    for (const auto& [row, miss, hit] : cases) {
        // The counter has to follow the ids written in the rows, as it builds the matching step.
        // Each round has its own id, so a guide that was finished by stop() does not affect the
        // next.
        play(std::string(row) + "\n", "Wait", std::to_string(++id) + ",TRUE\n");
        miss();
        EXPECT_FALSE(novice_guide::running()) << row;
        hit();
        EXPECT_TRUE(novice_guide::running()) << row;
        novice_guide::stop();
    }
}

TEST_F(Guide, NoGuideStartsInABattle) {
    // Two separate bars are tested: first the pending battle, set before the tables load so that
    // the guide cannot start in play(), and then the combat state, which still holds it back after
    // the flag is cleared.
    layout_mgr::setBattlePending(true);
    play("1,0,-1,,\n", "Wait", "1,TRUE\n");
    layout_mgr::switchState("combat");
    layout_mgr::setBattlePending(false);
    EXPECT_FALSE(novice_guide::running());

    layout_mgr::switchState("home");
    // No frame passes in between, so the guide has started within switchState itself.
    EXPECT_TRUE(novice_guide::running());
    EXPECT_EQ(layout_mgr::get("home")->root().position().x, 0) << "no slide-in under a guide";
}

TEST_F(Guide, AClosedLinkStopsItAndOnlyTheLastStepCountsAsDone) {
    play("1,0,-1,,\n", "Wait,Type,Pos,Content", "1,TRUE,对话中,左,甲\n1,TRUE,对话中,左,乙\n");
    // The guide is on the first of its two steps here, so being stopped does not finish it, and it
    // begins again from 甲 after the reconnect.
    raise(WebSocketEvent::Kind::Close);
    EXPECT_FALSE(novice_guide::running());
    EXPECT_TRUE(barsTakeTouches());

    openLink();
    wait(0.5);
    EXPECT_TRUE(shows("甲"));
    tap("left");
    // Now the last step is showing, and stopping there does count. The one entry in `saves` comes
    // from this second stop.
    novice_guide::stop();
    wait(0.1);
    EXPECT_FALSE(shows("乙"));
    EXPECT_THAT(record->saves, ElementsAre("{1=true}"));
}

TEST_F(Guide, AFinishedGuideDoesNotReplayAfterANewLogin) {
    play("1,0,-1,,\n", "Wait", "1,TRUE\n");
    novice_guide::stop();
    // The new player data carry the finished mark under the guide's id, in the same shape that is
    // saved to the server.
    logIn(Value::table({{1, true}}));
    EXPECT_FALSE(novice_guide::running());
}

// Six guides, six faults: no steps, an unknown child, an unknown widget, an unknown condition, a
// rectangle with two numbers, and a switch to an unknown state. Guide 4 has no step row because
// its condition already fails.
TEST_F(Guide, FaultyGuidesAreLoggedOnceAndLockNothing) {
    play("1,0,-1,,\n2,0,-1,,\n3,0,-1,,\n4,0,-1,下雨,\n5,0,-1,,\n6,0,-1,,\n", "Touch,Type,Content",
         "2,home.left.nothing,,\n3,nowhere.left,,\n5,\"[1,2]\",,\n6,,切换界面,nowhere\n");
    // Many frames pass, so a count of 1 for each line proves that a faulty guide is put aside and
    // not tried again.
    wait(1);

    for (const char* line : {"没有配置id为1的引导步骤数据!", "No such children named: nothing",
                             "No such widget named: nowhere", "没有指定的引导触发条件：'下雨'",
                             "控件 [1,2] 有问题", "No such state : nowhere"})
        EXPECT_EQ(mLog.errors(line), 1) << line;
    EXPECT_THAT(record->saves, IsEmpty());
    EXPECT_TRUE(barsTakeTouches());
    tap("right");
    EXPECT_THAT(record->taps, ElementsAre("right"));
}

TEST_F(Guide, TheBusyPhaseOutlastsItsGuideUntilTheResult) {
    // The step waits for nothing, so the guide is over at once, but the restriction it switched on
    // remains: `left` and the shake are refused while `btn1` works. Only the result state lifts
    // it.
    play("1,0,-1,,\n", "Buzy", "1,TRUE\n");
    countShakes(true);
    ASSERT_FALSE(novice_guide::running());
    tap("left");
    tap("btn1");
    shakePhone(3);
    EXPECT_THAT(record->taps, ElementsAre("btn1"));
    EXPECT_THAT(mShakes, IsEmpty());

    layout_mgr::switchState("result");
    step();
    EXPECT_FALSE(novice_guide::isGuidedBuzy());
}

// A list 400 high has room for both rows of 100, so nothing but the guide keeps them from being
// filled.
TEST_F(Guide, AListUnderTheLitLayerIsNotFilled) {
    writeLayout("shelf", R"({"Panel": "shelf", "children": [
        {"List": "list", "rect": [0, 0, 300, 400]}]})");
    writeLayout("row", R"({"Panel": "", "size": [300, 100]})");
    CWidget& shelf = scene::instance().add<CWidget>("layouts/shelf.json");
    std::vector<int> filled;
    ListView& list = shelf.bindList("list", "layouts/row.json", 0,
                                    [&](Widget&, int index) { filled.push_back(index); });

    play("1,0,-1,,\n", "Wait", "1,TRUE\n");
    // Has to come after play(): the guide must already be showing when the list first asks for its
    // rows.
    list.initChildWithDataLength(2);
    wait(kPause);
    EXPECT_THAT(filled, IsEmpty());

    tapAt({320, 480});
    EXPECT_FALSE(novice_guide::running());
    step();
    EXPECT_THAT(filled, ElementsAre(0, 1)) << "refused rows are asked for again";
}

// Two things to tap while the guide lights `left`: the button of a message box, which must work,
// and `aside` on the guide's own layer and away from the target, which must not.
TEST_F(Guide, OnlyPopupsOverTheGuidesLayerOrOverItsTargetCanBeClosed) {
    writeLayout("note", R"({"Panel": "note", "children": [
        {"Panel": "aside", "rect": [300, 700, 60, 40]}]})");
    play("1,0,-1,,\n", "Touch", "1,home.left\n");
    message::show("", "甲", "ok");
    scene::instance().add<Buttons>("layouts/note.json").setZOrder(zorder::NoviceGuide);
    for (const char* button : {"btn2", "aside"}) {
        // Each tap gets its own pause, so a refusal cannot be due to a touch that came too early.
        wait(kPause);
        tap(button);
    }
    EXPECT_THAT(record->taps, IsEmpty()) << "the guide's own layer, clear of its target";
    EXPECT_TRUE(all_message_box::getAllMessage().empty());
}

// The popup opens either before the first step is set up or after it has been showing for a while.
// In both orders it can be closed, and the step beneath then goes on as usual.
TEST_F(Guide, ARewardPopupOverTheLitTargetCanBeClosedWheneverItOpened) {
    for (const bool beforeTheFirstStep : {true, false}) {
        layout_mgr::switchState("away");
        play("1,0,-1,打开界面,home\n", "Touch", "1,home.left\n");
        layout_mgr::switchState("home");
        ASSERT_TRUE(novice_guide::running());
        if (!beforeTheFirstStep)
            wait(kPause);
        gift_bag::show({}, global::giftFont.mailGift[1]);
        wait(kPause);
        tap("close");
        EXPECT_TRUE(all_message_box::getAllMessage().empty()) << beforeTheFirstStep;
        tap("left");
        EXPECT_TRUE(novice_guide::isGuided(1)) << beforeTheFirstStep;
        logIn(Value::table());
    }
}

TEST_F(Guide, APanelOfItsOwnScreenOverTheLitTargetCanBeClosed) {
    play("1,0,-1,,\n", "Touch", "1,home.left\n");
    wait(kPause);
    tap("btn1");
    EXPECT_THAT(record->taps, IsEmpty()) << "clear of the target, the layer takes the touch";
    // The sheet belongs to the same screen as the target and is no popup. It counts because it
    // lies over `left`, while `btn1` on that screen does not.
    auto& sheet = static_cast<Widget&>(*layout_mgr::get("home")->root().childByName("sheet"));
    sheet.setVisible(true);
    tap("sheet");
    EXPECT_THAT(record->taps, ElementsAre("sheet")) << "what covers the target takes touches";
    sheet.setVisible(false);
    tap("left");
    EXPECT_TRUE(novice_guide::isGuided(1));
}

TEST_F(Guide, OnlyAShakeStepLetsAShakeThrough) {
    play("1,0,-1,,\n", "Wait,Shake", "1,TRUE,\n1,,TRUE\n");
    // This registration ends with its first report. That the shake is still reported in the second
    // step shows that the refused one did not use it up.
    countShakes(false);
    shakePhone(3);
    EXPECT_THAT(mShakes, IsEmpty());

    tap("left");
    step();
    // A tap in the shake step does not reach the control; the three jolts are what finish the
    // guide.
    tap("left");
    shakePhone(3);
    EXPECT_THAT(mShakes, ElementsAre(3));
    EXPECT_THAT(record->taps, IsEmpty());
    EXPECT_TRUE(novice_guide::isGuided(1));
}

/// The window comes first, so that its context outlives the director.
struct Offscreen {
    platform::Window window{{.offscreen = true}};
};

struct Dimming : Offscreen, test::StageTest {};

// The hole covers x 100 to 150 and y 200 to 240. The pieces above and below it stop one unit short
// of its sides, so (100.5, 300) is lit and (101.25, 300) is dim. One unit along the window's edges
// stays lit too, as (0.25, 500) shows. 153 is 60 percent of the white layer's 255.
TEST_F(Dimming, FourPiecesBorderTheLitRectangleAndLeaveTheWindowsEdges) {
    scene::instance().add<engine::ColorLayer>(engine::kWhite);
    auto& overlay = novice_guide::GuideOverlay::create();
    overlay.setVisible(true);
    overlay.drawBackground({100, 200, 50, 40});

    // At twice the design size a pixel is half a unit wide, so an edge is seen to the half unit.
    const engine::Bitmap shot = mDirector.screenshot(1280, 1920);
    constexpr int kLit = 255;
    constexpr int kDim = 153;
    const struct {
        double x;
        double y;
        int red;
    } probes[] = {
        {125, 220, kLit},    {100.25, 220, kLit}, {99.75, 220, kDim},  {149.75, 220, kLit},
        {150.25, 220, kDim}, {125, 239.75, kLit}, {125, 240.25, kDim}, {125, 199.75, kDim},
        {100.5, 300, kLit},  {101.25, 300, kDim}, {148.75, 100, kDim}, {149.5, 100, kLit},
        {0.25, 500, kLit},   {320, 0.25, kLit},   {1.25, 1.25, kDim},
    };
    for (const auto& [x, y, red] : probes) {
        // Doubles the design coordinates and flips y, because bitmap rows run from the top. For
        // (100.25, 220) that is column 200 and row 1920 - 1 - 440 = 1479; x 99.75 gives column
        // 199, the last one before the hole.
        const auto pixel =
            shot.at(static_cast<int>(2 * x), shot.height - 1 - static_cast<int>(2 * y));
        EXPECT_NEAR(pixel.r, red, 2) << x << ", " << y;
    }
}

using Shake = Guide;

TEST_F(Shake, CountModeNeedsQuickJoltsAndNoOpenPopup) {
    countShakes(false);
    // Three refusals in turn: one jolt is too few, gaps of 0.21 s are too slow, and an open box
    // blocks even two quick ones.
    shakePhone(1);
    shakePhone(3, 0.21);
    message::show("", "甲", "ok");
    shakePhone(2);
    EXPECT_THAT(mShakes, IsEmpty());
    EXPECT_EQ(shake::getCount(&mHolder), 0) << "each refusal starts the count again";

    tap("btn2");
    // The first pair is reported and ends the registration, so the second pair goes unheard.
    shakePhone(2);
    shakePhone(2);
    EXPECT_THAT(mShakes, ElementsAre(2));
    EXPECT_FALSE(shake::getIsShake(&mHolder));
}

// The order of registration is what matters here: the count-mode one must be first.
TEST_F(Shake, ARegistrationAfterACountModeOneMeetsTheJoltsOnlyOnceThePhoneIsStill) {
    countShakes(true);
    Holder later;
    std::vector<int> laterShakes;
    shake::shakeSpecifiedNumber(1, &later, [&](int jolts) {
        laterShakes.push_back(jolts);
        return false;
    });
    // Three jolts over half a second are too slow for the first registration, which saw them
    // come. The second one only sees the last of them, as the phone comes to rest.
    shakePhone(3, 0.25);
    EXPECT_THAT(mShakes, IsEmpty());
    EXPECT_THAT(laterShakes, ElementsAre(3));
}

TEST_F(Shake, APhoneNeedsAStrongerJoltThanADesktop) {
    countShakes(true);
    // Feeds readings directly, with no frame between them, so the count is read before rest can
    // reset it. Two of the four readings count.
    shake::onAcceleration(0.3, 0, 0);
    platform::setProfile(platform::Profile::Android);
    shake::onAcceleration(0.3, 0.7, 0);
    shake::onAcceleration(0.9, 0.1, 0);
    shake::onAcceleration(0.9, 0.1, 0);
    // The profile does not belong to the fixture, so it is put back for the tests that follow.
    platform::setProfile(platform::Profile::Desktop);
    EXPECT_EQ(shake::getCount(&mHolder), 2);
}

TEST_F(Shake, TimeModeReportsTheJoltsOfAWindowThatItsHolderStarts) {
    countShakes(true);
    // The same holder registers again, so this replaces the count-mode registration of the line
    // before.
    shake::shakeSpecifiedTime(2, &mHolder, [this](int jolts) {
        mShakes.push_back(jolts);
        return false;
    });
    shakePhone(4);
    wait(3);
    // Until beginCalculate is set no time runs out: the first four jolts and 3 s of waiting bring
    // no report. Then the 2 s window starts now. Its report comes after the second wait and holds
    // 4 + 7 = 11, so the earlier jolts are included.
    shake::Registration& window = *shake::getIsShakeInfo(&mHolder);
    window.beginCalculate = true;
    window.registerTime = main_frame::nowTick();
    shakePhone(7);
    EXPECT_THAT(mShakes, IsEmpty());
    wait(1.3);
    EXPECT_THAT(mShakes, ElementsAre(11));
}

TEST_F(Shake, ARegistrationEndsWithItsHolderButNotWithTheOneItReplaced) {
    auto gone = std::make_unique<Holder>();
    shake::shakeSpecifiedNumber(1, gone.get(), [](int) {
        ADD_FAILURE();
        return true;
    });
    shake::shakeSpecifiedNumber(1, &mHolder, [this](int) {
        // Registers the same holder again from inside its own callback. The false returned
        // afterwards must end only the old registration; the three jolts reported at the end show
        // that the new one survives it.
        countShakes(false);
        return false;
    });
    gone.reset();
    shakePhone(2);
    shakePhone(3);
    EXPECT_THAT(mShakes, ElementsAre(3));
}

} // namespace
} // namespace qz
