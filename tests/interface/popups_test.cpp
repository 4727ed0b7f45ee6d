/*
 * Checks what opens over the screens: the queue of message boxes, toasts, the waiting spinner,
 * dialogs, level and currency gates, the reward list, and two drawing helpers. Most tests ask for
 * popups, let time pass and press buttons by name, then look for the texts on the stage. Queued
 * popups open one at a time and wait for a battle to end, while direct boxes bypass that queue.
 * The fixture starts with no state entered, and a test fails at teardown if anything logged an
 * error.
 */
#include <gmock/gmock.h>

#include "consts/eopr.h"
#include "consts/game_set.h"
#include "engine/sprite.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/gift_bag.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "interface/ui_gift_bag.h"
#include "rules/global.h"
#include "rules/records/player.h"
#include "settings/item_tables.h"
#include "settings/player_tables.h"
#include "settings/settings.h"
#include "support/stage_fixture.h"

namespace qz {
namespace {

using testing::ElementsAre;

// Remembers the arguments of the last enter(), joined by a comma, so a test can tell how the
// screen was entered.
class Page : public CWidget {
public:
    using CWidget::CWidget;
    void enter(const std::string& state, const std::string& previous) override {
        lastEnter = state + "," + previous;
    }

    std::string lastEnter;
};

const layout_mgr::ScreenClass<Page> kPage("test.Page");

class Popups : public test::StageTest {
protected:
    // Time given to a popup to open before its buttons are pressed.
    static constexpr double kPopIn = 0.25;

    // Enters no state, unlike the tutorial fixture; one test relies on that. The states listed
    // without screens exist so that switching to them is valid.
    Popups() {
        writeLayout("page", R"({"Panel": "page"})");
        writeLayout("tips", R"({"Panel": "tips", "children": [{"Label": "", "text": "升级"}]})");
        initLayouts("home,test.Page,layouts/page.json,,,,\n"
                    "upgradetips,test.Page,layouts/tips.json,999,,,\n",
                    "home,,home,,\ncombat,,,,\nentrybattle,,,,\nresult,,,,\nshop_purchase,,,,\n");
    }

    // Runs after each test, so even a case that expects nothing to happen must also leave the log
    // free of errors.
    ~Popups() override { EXPECT_EQ(mLog.errors(), 0); }

    // The opener runs when the queue reaches it, not here, and returns the widget that the queue
    // then treats as the open popup.
    static void queueLevelUp() {
        all_message_box::addMessageBox(msgType::UpGrade, []() -> CWidget& {
            layout_mgr::show("upgradetips");
            return *layout_mgr::get("upgradetips");
        });
    }

    // The frame after the tap lets the closed popup go and the next in the queue open.
    void press(std::string_view button) {
        wait(kPopIn);
        tap(button);
        step();
    }

    // Needs the settings to be loaded. There is no return after fail(), so that call must not come
    // back.
    static const settings::ItemRow& firstItem(ItemType itemClass, Quality quality) {
        for (const auto& [id, item] : settings::Item) {
            if (item.itemClass == itemClass && item.quality == quality)
                return item;
        }
        fail("no such item");
    }
};

TEST_F(Popups, WhatIsQueuedInABattleOpensAfterItOneAtATimeLevelUpFirst) {
    layout_mgr::setBattlePending(true);
    // The level-up is queued last but has to open first; the two messages keep their order.
    message::show("", "甲", "ok");
    message::show("", "乙", "ok");
    queueLevelUp();
    // The first round is held back by the pending battle, the other two by the state alone, as the
    // flag is cleared after the first.
    for (const char* state : {"home", "entrybattle", "combat"}) {
        layout_mgr::switchState(state);
        wait(0.1);
        EXPECT_FALSE(all_message_box::isAnyOpen()) << state;
        layout_mgr::setBattlePending(false);
    }

    layout_mgr::switchState("result");
    wait(0.1);
    EXPECT_TRUE(shows("升级"));
    EXPECT_FALSE(shows("甲"));

    // The level-up screen has no button here, so the test does both halves of closing it: it
    // releases the queue and hides the screen.
    all_message_box::delMessageBox();
    layout_mgr::hide("upgradetips");
    wait(kPopIn);
    EXPECT_TRUE(shows("甲"));
    EXPECT_FALSE(shows("乙"));
    press("btn2");
    EXPECT_TRUE(shows("乙"));
    press("btn2");
    EXPECT_TRUE(all_message_box::getAllMessage().empty());
}

// Nobody closes the level-up; the state switch hides it. The queue must notice, or the message
// behind it would never open.
TEST_F(Popups, APopupHiddenByASwitchReleasesTheQueue) {
    queueLevelUp();
    message::show("", "甲", "ok");
    step();
    layout_mgr::switchState("home");
    wait(kPopIn);
    EXPECT_TRUE(shows("甲"));
}

TEST_F(Popups, ADirectBoxLeavesTheQueueAlone) {
    queueLevelUp();
    message::show("", "甲", "ok");
    step();
    message::directShow("", "乙", "ok");
    // Closes the direct box, not the level-up beneath. As that one is still open, 甲 has to go on
    // waiting.
    press("btn2");
    wait(kPopIn);
    EXPECT_FALSE(shows("乙"));
    EXPECT_FALSE(shows("甲"));
}

// One token goes to the middle button, two go to the outer ones, and a fourth is dropped.
TEST_F(Popups, TokensPlaceTheButtonsAndComeBackAsWritten) {
    const struct {
        const char* style;
        std::vector<std::string> tokens; // left, middle, right
    } cases[] = {{"ok", {"", "ok", ""}},
                 {"Deposit+cancel", {"Deposit", "", "cancel"}},
                 {"yes+no+retry+ignore", {"yes", "no", "retry"}}};
    for (const auto& [style, tokens] : cases) {
        for (std::size_t position = 0; position < tokens.size(); ++position) {
            std::string pressed;
            message::directShow("", "甲", style, nullptr, [&](auto token) { pressed = token; });
            // Where a position has no token the press does nothing, `pressed` stays empty and the
            // box remains open.
            press("btn" + std::to_string(position + 1));
            EXPECT_EQ(pressed, tokens[position]) << style;
            // Closes a box that is still open, using a button that exists in that style. The
            // callback refers to `pressed`, so the box must be gone before the round ends.
            if (shows("甲"))
                press(tokens[0].empty() ? "btn2" : "btn1");
        }
    }

    EXPECT_EQ(failureOf([] { message::show("", "甲", "yes+maybe"); }), "invalid style: maybe");
    EXPECT_EQ(failureOf([] { message::directShow("", "甲", ""); }),
              "Please specify message button-sytle");
}

// The box outlives its sender: it still closes on the button but skips the callback.
TEST_F(Popups, ABoxDoesNotCallBackIntoASenderThatIsGone) {
    auto sender = std::make_unique<Holder>();
    message::confirm("甲", sender.get(), [] { ADD_FAILURE(); });
    sender.reset();
    press("btn1");
    EXPECT_FALSE(shows("甲"));
}

TEST_F(Popups, OpResultsGoToABoxOrAToastWhateverTheirArguments) {
    writeTable("settings", "KeyName,CsvName,Load,CL\n"
                           "OpResult,settings/OpResult.csv,loadOpResult,TRUE\n");
    writeTable("OpResult", "Id,Desc,Area\nShort,缺%d个%s,msg_error\nHint,提示%s,msg_info\n");
    ASSERT_TRUE(settings::init(false, "CL"));

    // Four results with awkward arguments: a code without a table row, one argument too many, text
    // in place of a number with the second argument missing, and a proper pair. The text "%n" has
    // to appear as it is, not be read as a format.
    message::showOpResult(eopr::code("Unknown"), {1});
    message::showOpResult(eopr::code("Hint"), {7, 8});
    message::showOpResult(eopr::code("Short"), {"%n"});
    message::showOpResult(eopr::code("Short"), {3, "药水"});
    wait(kPopIn);
    EXPECT_TRUE(shows("提示7"));
    EXPECT_TRUE(shows("缺%n个"));

    press("btn2");
    EXPECT_EQ(layout_mgr::state(), "home") << "OK goes home when there is no state";
    EXPECT_TRUE(shows("缺3个药水"));
    press("btn2");
    // Home was last entered with both arguments empty, hence the lone comma.
    EXPECT_EQ(layout_mgr::get<Page>().lastEnter, ",");
}

TEST_F(Popups, AToastRisesAndGoesEvenAfterALogout) {
    prompt::show("甲");
    prompt::show("乙", 1.5);
    const engine::Handle<Widget> toast = control("toast");
    // The toast climbs from y 630 to y 730 in 0.15 s.
    EXPECT_EQ(toast->worldPosition(), engine::Vec2(70, 630));
    wait(0.125);
    EXPECT_LT(toast->worldPosition().y, 720);
    wait(0.025);
    EXPECT_NEAR(toast->worldPosition().y, 730, 0.01);

    // Drops the registered ticks, as a logout does; the toasts must still end on their own. At 1.1
    // s 甲 is visible and at 1.2 s it is gone, while 乙, shown for 1.5, goes between 1.2 s and 1.7
    // s.
    tick_mgr::unregisterAll();
    wait(0.95);
    EXPECT_TRUE(shows("甲"));
    wait(0.1);
    EXPECT_FALSE(shows("甲"));
    EXPECT_TRUE(shows("乙"));
    wait(0.5);
    EXPECT_FALSE(shows("乙"));
}

TEST_F(Popups, TheSpinnerClosesByTimeoutByItsCallbackOrByHide) {
    mum::hide();
    EXPECT_EQ(failureOf([] { mum::show("", 0); }), "Must set timeout or callback");

    std::vector<mum::Notice> notices;
    bool answer = true;
    // Captures `answer` by reference, so changing it later alters what the same callback returns.
    const auto record = [&](double, mum::Notice what) {
        notices.push_back(what);
        return answer;
    };
    mum::show("", 2 * kFrame, record);
    EXPECT_TRUE(shows("正在连接服务器,请稍等..."));
    wait(0.1);
    EXPECT_THAT(notices, ElementsAre(mum::Notice::Tick, mum::Notice::Tick, mum::Notice::Timeout));
    EXPECT_FALSE(mum::isShown());

    notices.clear();
    // A false answer closes the spinner at its first tick, long before the 5 s are over.
    answer = false;
    mum::show("甲", 5, record);
    wait(0.1);
    EXPECT_THAT(notices, ElementsAre(mum::Notice::Tick));

    mum::showUntilHidden("乙");
    layout_mgr::switchState("home");
    // Neither the state switch nor 11 s of waiting removes it; only hide() does.
    wait(11);
    EXPECT_TRUE(shows("乙"));
    mum::hide();
    EXPECT_FALSE(shows("乙"));
}

TEST_F(Popups, DialogsCloseAsTheirAnswersSay) {
    int sold = 0;
    for (const char* button : {"exit", "cancle", "enter"}) {
        prompt::showSellPrompt("出售", 1200, nullptr, {.enter = [&] { ++sold; }});
        EXPECT_TRUE(shows("1200"));
        press(button);
        EXPECT_FALSE(shows("出售")) << button;
    }
    EXPECT_EQ(sold, 1);

    const engine::Handle dialog = prompt::openDialog<CWidget>("layouts/message_04.json");
    // Answers are numbered from 1. The first handler returns false and keeps the dialog open, 3
    // has no handler and is ignored, and the second returns true, which closes it.
    const auto answer =
        prompt::routeAnswers(*dialog, nullptr, {[] { return false; }, [] { return true; }});
    answer(1);
    answer(3);
    EXPECT_TRUE(dialog);
    answer(2);
    EXPECT_FALSE(dialog);
}

TEST_F(Popups, GatesTellWhatIsMissing) {
    player().setLv(14);
    player().setRmb(50);
    // The limits are inclusive: level 14 passes a gate of 14, and 50 pays for a price of 50. One
    // more fails and tells the player why.
    EXPECT_TRUE(passesLevelGate(14, "甲%d"));
    EXPECT_FALSE(passesFeatureGate(15, "虫洞"));
    EXPECT_TRUE(shows("虫洞15级开放，请您尽快提升等级！"));

    EXPECT_TRUE(canAffordRmb(50, "星元不足 %d"));
    EXPECT_FALSE(canAffordRmb(51, "星元不足 %d"));
    wait(kPopIn);
    EXPECT_TRUE(shows("星元不足 51"));
    // The first button of the refusal leads to the shop.
    press("btn1");
    EXPECT_EQ(layout_mgr::state(), "shop_purchase");
}

TEST_F(Popups, WithoutALevelTheGatesAreOpen) {
    player().erase(PlayerView::kLv);
    EXPECT_TRUE(passesLevelGate(15, "甲%d"));
    EXPECT_TRUE(passesFeatureGate(15, "虫洞"));
    EXPECT_FALSE(shows("甲15"));
    EXPECT_FALSE(shows("虫洞15级开放，请您尽快提升等级！"));
}

TEST_F(Popups, RewardsAreListedBestFirstAfterTheTitlePopup) {
    ASSERT_TRUE(settings::init(false, "CL"));
    const auto& hero = firstItem(ItemType::Card, Quality::Purple);
    const int gear = firstItem(ItemType::Equip, Quality::Blue).id;
    // The list is given out of order. It is sorted with the purple entries before the blue ones,
    // and of the two equal gear entries the one with 5 comes before the one with 0. The 9 of entry
    // 404 is not among the four counts read.
    gift_bag::show({{404, 9}, {gear, 0}, {hero.id, 1}, {gear, 5}, {GameSet.PurpleGodChip, 2}},
                   global::giftFont.battleGift[1]);
    const auto& title = settings::PlayerTitles.begin()->second.at(1);
    // Requested after the rewards but shown before them; the list can be examined only once this
    // one is closed.
    prompt::showTitlePrompt(title, 1);
    wait(kPopIn);
    EXPECT_TRUE(shows(title.condDesc));
    press("title_info.enter");

    const auto& list = dynamic_cast<ListView&>(control("list_view"));
    std::vector<std::string> counts;
    for (int index = 0; index < 4; ++index)
        counts.push_back(list.slotShowing(index)->at("num").text());
    EXPECT_THAT(counts, ElementsAre("2", "1", "5", "0"));
    EXPECT_FALSE(list.slotShowing(0)->at("prop").isVisible()) << "a universal soul has no element";
    EXPECT_TRUE(list.slotShowing(1)->at("prop").isVisible());
    EXPECT_TRUE(shows(hero.name));

    press("close");
    EXPECT_FALSE(all_message_box::isAnyOpen());
}

TEST_F(Popups, GlyphTitlesAreCutFromTheSheetAndCentred) {
    auto& view = scene::instance().add<engine::Node>();
    view.setSize({400, 38});
    ui_gift_bag::drawFontSprite(view, {"1,2"});
    // Drawing again replaces the first two glyphs. The "x" and the trailing comma add none, which
    // leaves four, 47 apart and centred on 200, the middle of the 400 wide view.
    ui_gift_bag::drawFontSprite(view, {"5,6,x,25,26,"});

    std::vector<float> places;
    for (const engine::Node* glyph : view.children())
        places.push_back(glyph->position().x);
    // The third glyph is number 25. Its region starts one cell of 32 to the right and three down,
    // which fits eight cells in a row, as 25 = 3 * 8 + 1.
    EXPECT_THAT(places, ElementsAre(129.5, 176.5, 223.5, 270.5));
    EXPECT_EQ(dynamic_cast<engine::Sprite&>(*view.children()[2]).image().region(),
              engine::Rect(32, 96, 32, 32));
}

TEST_F(Popups, AMaskBarSlidesItsContentAndClamps) {
    auto& bar = common_fun::getMaskBar({40, 80}, engine::make<engine::Node>(),
                                       common_fun::MaskBar::Direction::Vertical, scene::instance());
    const engine::Node& content = *bar.children().front();
    // The bar starts half full: content 80 high sits 40 too low. A schedule of 150 acts as full
    // and gives 0, and -1 acts as empty and gives -80.
    EXPECT_EQ(content.position(), engine::Vec2(0, -40));
    bar.setSchedule(150);
    EXPECT_EQ(content.position(), engine::Vec2(0, 0));
    bar.setSchedule(-1);
    EXPECT_EQ(content.position(), engine::Vec2(0, -80));

    std::vector<engine::Owned<>> anims;
    anims.push_back(engine::make<engine::Node>());
    anims.push_back(engine::make<engine::Node>());
    auto& wide = common_fun::getMaskBar(
        {40, 80}, std::move(anims), common_fun::MaskBar::Direction::Horizontal, scene::instance());
    // Checked first, since the loop would pass without testing anything if there were no children.
    // Each content gets its own place in the bar, half of the width of 40 to the left.
    ASSERT_EQ(wide.children().size(), 2);
    for (const engine::Node* each : wide.children())
        EXPECT_EQ(each->position(), engine::Vec2(-20, 0));
}

} // namespace
} // namespace qz
