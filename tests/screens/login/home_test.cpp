/*
 * Drives the home screen of a headless client through scripted steps, and reads the results from
 * the live node tree, the player records or the random generator. The fixture signs a veteran in,
 * so its tests begin with a played account; its helpers turn node positions and animations into an
 * angle and a glow. Several tests build a second copy of a screen beside the one the layout
 * manager holds, to show which state belongs to a single widget and which is shared by all copies.
 * The last test starts its own clients, because the seed has to be chosen before the start.
 */
#include <cmath>
#include <numbers>

#include "base/frame_clock.h"
#include "engine/node.h"
#include "interface/layout_mgr.h"
#include "platform/random.h"
#include "rules/records/player.h"
#include "screens/heroes/ui_hero_list.h"
#include "screens/shell/ui_base_infor.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_main.h"
#include "screens/shell/ui_status.h"
#include "screens/shell/ui_union_name.h"
#include "support/client_test.h"

namespace qz {
namespace {

class Home : public test::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        play("include veteran");
    }

    /// The angle of an entry, read back from its place on the orbit.
    static double angle() {
        // The orbit is an ellipse around (250, 450), 372 wide and 186 high, sheared by 100 * cos
        // in y. The shear is taken out before the sine is recovered: an offset of (372, 100) gives
        // cos 1 and sine 0, hence 0 degrees.
        const engine::Vec2 offset = hub().at("LayerRecruit").position() - engine::Vec2{250, 450};
        const double cos = offset.x / 372;
        return std::atan2((offset.y - 100 * cos) / 186, cos) * 180 / std::numbers::pi;
    }

    double degreesIn(double seconds) {
        const double before = angle();
        wait(seconds);
        // Wraps the difference into -180 to 180, so a step from 179 to -175 counts as 6 and not
        // -354. It holds only while the ring turns less than half a circle in the interval.
        return std::remainder(angle() - before, 360);
    }

    static bool glows(std::string_view entry) {
        // The cast yields null for children that are no animation, and a badge that exists but is
        // hidden does not count as a glow.
        return std::ranges::any_of(hub().at(entry).children(), [](const engine::Node* child) {
            const auto* badge = dynamic_cast<const engine::Animation*>(child);
            return badge && badge->isVisible() && badge->path().ends_with("xiaoqiao3.sam");
        });
    }

    static CUiHome& hub() { return layout_mgr::get<CUiHome>(); }
};

TEST_F(Home, RingTurnsAndSlowsDownInTheDirectionOfAFling) {
    // Left alone, the ring turns 6 degrees a second; a finger held on it stops it.
    EXPECT_NEAR(degreesIn(1), 6, 0.3);
    play("press 500,130");
    EXPECT_NEAR(degreesIn(0.3), 0, 0.01);

    play("release\n drag 470,130 by -300,0 in 0.2 fling");
    EXPECT_LT(degreesIn(1), -20);
    // Once the fling has died down the idle speed is back, but with the fling's sign: the ring
    // goes on at -6 instead of returning to +6.
    EXPECT_NEAR(degreesIn(1), -6, 0.3);
}

TEST_F(Home, EntriesGlowWhileSomethingWaits) {
    // The rows build on each other, since nothing is reset between them: the date set in the third
    // row still holds in the fourth and fifth. Moving or removing a row changes what later ones
    // test.
    const struct {
        const char* steps;
        const char* entry;
        bool glows;
    } cases[] = {
        {"set player goodMoneyTimes=99 dayTimeDine=1 noonTimeDine=1 afterNoonTimeDine=1",
         "LayerActive", true},
        {"set player noonTimeDine=0", "LayerActive", false},
        {"set date 2024-06-12 18:30", "LayerActive", true},
        {"set player dayTimeDine=0", "LayerActive", false},
        {"set player goodMoneyTimes=0", "LayerActive", true},
        {R"(set record slave_infor 1={"lootTime":0})", "LayerConquer", false},
        {R"(set record slave_infor 1={"lootTime":0,"playerId":7})", "LayerConquer", true},
        {R"(set record slave_infor 1={"playerId":7})", "LayerConquer", false},
        {"set player lv=17", "LayerConquer", false},
        {"set player energy=0", "LayerWormhole", false},
        {R"(set player summonInfo={"get_times":1})", "LayerRecruit", false},
        {R"(set player summonInfo={"get_times":1,"friend_times":1})", "LayerRecruit", true},
    };
    for (const auto& each : cases) {
        play(each.steps);
        // The glow is brought up to date by running frames, not by the change of the record
        // itself.
        wait(0.05);
        EXPECT_EQ(glows(each.entry), each.glows) << each.steps;
    }
}

TEST_F(Home, MarqueeServesTheMostUrgentLineNextForItsPasses) {
    const auto broadcast = [](const char* text, int level, int count) {
        layout_mgr::get<CUiMain>().setMarquee(
            Value::table({{"msg", text}, {"level", level}, {"count", count}}));
    };
    // The short wait puts this line on screen before the others queue. It is then neither cut off
    // by the more urgent ones nor skipped for its count of 0, which still gives one pass. The rest
    // arrive as levels 3, 1, 2 and are served as 1, 2, 3; level 4 is refused with an error. The
    // level 1 line has two passes, about 9 s, so it is still there after 8.
    broadcast("甲", 3, 0);
    wait(0.1);
    broadcast("丁", 3, 1);
    broadcast("乙", 1, 2);
    broadcast("丙", 2, 1);
    broadcast("戊", 4, 1);
    // A pass of one character takes about 4.5 s.
    play(R"(expect error "紧急度等级为4"
            expect text "甲" in main/marquee
            wait until text "乙" in main/marquee within 5
            wait 8
            expect text "乙" in main/marquee
            wait until text "丙" in main/marquee within 2
            wait until text "丁" in main/marquee within 5
            wait 5
            expect no text "丁" in main/marquee
            expect visible main/message_panel)");
}

TEST_F(Home, TheBarsAndTheHeroListShowThemselvesOnlyInTheirOwnState) {
    // Fresh widgets are built on purpose: their visibility must follow from the state current at
    // construction, without a change of state to tell them.
    EXPECT_TRUE(engine::make<CUiStatus>("layouts/status.json")->isVisible());
    EXPECT_FALSE(engine::make<CUiHeroList>("layouts/hero_list.json")->isVisible());
    play("tap main/bag\nexpect state hero_list");
    EXPECT_FALSE(engine::make<CUiStatus>("layouts/status.json")->isVisible());
    EXPECT_TRUE(engine::make<CUiHeroList>("layouts/hero_list.json")->isVisible());
}

TEST_F(Home, RoleCreationDrawsItsNamesFromTheRunsSeed) {
    platform::random::fix(7);
    // Notes the first number of seed 7, then rewinds. If building the screen drew from this
    // sequence or reseeded it from the clock, the draw after it would differ; the wide range makes
    // a chance match unlikely.
    const int expected = platform::random::between(0, 1 << 30);
    platform::random::fix(7);
    const auto screen = engine::make<CUiUnionName>("layouts/union_name.json");
    EXPECT_EQ(platform::random::between(0, 1 << 30), expected);
}

TEST_F(Home, TheBoardIsArmedForWhicheverHubIsEnteredNext) {
    const auto isShownIn = [](const engine::Node& hub, const engine::Node& node) {
        // Every node from the given one up to, but not including, the hub must be visible. Running
        // out of parents means the node is not below this hub, which counts as not shown.
        for (const engine::Node* at = &node; at != &hub; at = at->parent())
            if (!at || !at->isVisible())
                return false;
        return true;
    };
    // Arming is done through one hub and used up by another: the rebuilt hub shows the board on
    // entry, so the first hub finds nothing armed when it is entered later.
    hub().onSetGameBoardCount();
    {
        const auto rebuilt = engine::make<CUiHome>("layouts/home.json");
        rebuilt->enter("home", "bag");
        EXPECT_TRUE(isShownIn(*rebuilt, rebuilt->at("board_panel")));
    }
    play(R"(tap main/bag
            tap main/home
            expect hidden board_panel)");
}

TEST_F(Home, ClosingTheLotteryArmsTheShakeByTheSwitchAlone) {
    hub().onSetGameBoardCount();
    play(R"(tap main/bag
            tap main/home
            expect visible board_panel
            set player novice.15=true novice.20=true lotteryTimes=1)");
    hub().onLoadLottery();
    play(R"(expect visible lottery_panel
            set record player_infor lotteryTimes=0)");
    // The board covers the lottery's button.
    hub().at("lottery_panel.close").raise(WidgetEvent::Release);
    // The board still lies open here, yet the shake leads away from home: closing the lottery does
    // not look at the board.
    play(R"(expect hidden lottery_panel
            expect visible board_panel
            shake
            expect no state home)");
}

TEST_F(Home, ThePicksLeftAreTheHubsWhicheverPanelCountsThem) {
    play("set player novice.15=true novice.20=true lotteryTimes=2");
    hub().onLoadLottery();
    {
        const auto rebuilt = engine::make<CUiHome>("layouts/home.json");
        // The second hub counts one pick where the first counted two. The count is shared, so the
        // first hub's panel then grants a single pick and its second tap sends nothing.
        play("set record player_infor lotteryTimes=1");
        rebuilt->onLoadLottery();
    }
    play(R"(expect visible lottery_panel
            tap lottery_1
            expect sent CS_LoadLottery id=1
            tap lottery_2
            expect nothing sent)");
}

TEST_F(Home, ASheetBuiltAgainCountsItsSecondsFromTheLastStep) {
    play(R"(set record player_infor stamina=3 maxStamina=10 timeStamina=100
            wait 1.5)");
    const auto passed = [] { return player().value()["timeStamina"].asInt(); };
    const int before = passed();
    const double now = main_frame::nowTick();
    const auto rebuilt = engine::make<CUiBaseInfor>("layouts/base_infor.json");
    // No frame runs from here on, so only these direct calls can move the counter. The same tick
    // again adds nothing, and one second later adds exactly one; a sheet that counted from its own
    // zero would jump.
    rebuilt->onUpdataBaseInfor();
    rebuilt->process(now);
    EXPECT_EQ(passed(), before);
    rebuilt->process(now + 1);
    EXPECT_EQ(passed(), before + 1);
}

TEST(HomeChance, BuildingTheHubReseedsFromTheClockUnlessTheRunHasASeed) {
    const auto firstDrawAfterStart = [](std::optional<std::uint64_t> seed) {
        driver::HeadlessClient game;
        // The seed must be in the options before client() is called.
        game.options().seed = seed;
        game.client();
        game.wait(0.5);
        EXPECT_TRUE(layout_mgr::loaded<CUiHome>());
        return platform::random::between(0, 1 << 30);
    };
    // The driver's clock starts at the same second every time.
    EXPECT_EQ(firstDrawAfterStart(std::nullopt), firstDrawAfterStart(std::nullopt));
    // If the hub reseeded from the clock even with a seed given, both runs would draw the same
    // number, as the two without a seed do.
    EXPECT_NE(firstDrawAfterStart(1), firstDrawAfterStart(2));
}

} // namespace
} // namespace qz
