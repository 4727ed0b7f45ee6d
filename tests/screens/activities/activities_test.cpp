/*
 * Plays the activity screens in a running client. Most tests sign in with the shared script, then
 * mix script lines (taps, pushed server replies, expectations) with direct calls on the screens
 * for what a script cannot see, such as child nodes, draw order and scale. Some first change the
 * loaded settings or the player's record to reach a rare case. Layouts are singletons fetched
 * through layout_mgr, so the reference a test holds is the screen that the script acts on.
 */
#include "engine/animation.h"
#include "interface/layout_mgr.h"
#include "interface/scene.h"
#include "interface/ui_gift_bag.h"
#include "interface/zorder.h"
#include "rules/money_tree.h"
#include "screens/activities/ui_active.h"
#include "screens/activities/ui_note.h"
#include "screens/activities/ui_weal.h"
#include "settings/system_tables.h"
#include "settings/worm_tables.h"
#include "support/client_test.h"

namespace qz::test {
namespace {

// Ends with a wait for the home state, so a test that plays it may go on at once.
constexpr const char* kSignIn = R"(server veteran
                                   wait until state login
                                   type login/accountbox "tester"
                                   type login/passwordbox "secret"
                                   tap login/enter_game
                                   wait until state home
                                   )";

class Activities : public ClientTest {};

TEST(MoneyTree, RoundsSilverUpAndGradesShakes) {
    EXPECT_EQ(money_tree::silverFor(1000, 1, 18), 1693);
    EXPECT_EQ(money_tree::silverFor(333, 1, 16), 557);
    // Grades change after every tenth shake: 10 is still grade 1, while 11 and 20 are grade 2.
    for (const auto& [shakes, grade] : {std::pair{10, 1}, {11, 2}, {20, 2}, {21, 3}})
        EXPECT_EQ(money_tree::gradeFor(shakes), grade) << shakes;
}

TEST_F(Activities, TheChosenIconKeepsItsRingThroughRefreshes) {
    constexpr int kGlowTag = 999;
    constexpr int kRingTag = 1000;
    play(kSignIn);
    openActivity(ActiveType::Liseten);
    auto& hub = layout_mgr::get<CUiActive>();
    int glows = 0;
    // The second round refreshes slots that already carry their marks, which shows that the ring
    // is neither lost nor given to another icon.
    for (int refresh = 0; refresh < 2; ++refresh) {
        hub.updataActive();
        for (const Widget* slot : hub.at<ListView>("header.list_view").slots()) {
            EXPECT_EQ(slot->at("image").childByTag(kRingTag) != nullptr,
                      slot->index() == toInt(ActiveType::Liseten));
            // The glows of the hub lie with the rings; the welfare tabs raise theirs.
            if (const auto* glow = slot->at("image").childByTag(kGlowTag)) {
                EXPECT_EQ(glow->z(), zorder::EffectLayer0);
                ++glows;
            }
        }
    }
    // Without this the check of the draw order would also pass if no icon glowed at all.
    EXPECT_GT(glows, 0);
}

TEST_F(Activities, TheMoneyTreeIconGlowsOnlyForAKnownLevel) {
    constexpr int kGlowTag = 999;
    play(kSignIn);
    auto& hub = layout_mgr::get<CUiActive>();
    // Refreshes the hub before looking, so the answer reflects the record as it stands at the
    // call.
    const auto treeGlows = [&hub] {
        hub.updataActive();
        for (const Widget* slot : hub.at<ListView>("header.list_view").slots())
            if (slot->index() == toInt(ActiveType::LuckyCharm))
                return slot->at("image").childByTag(kGlowTag) != nullptr;
        return false;
    };
    play("set record player_infor lv=18 vip=0 goodMoneyTimes=0");
    openActivity(ActiveType::Liseten);
    EXPECT_TRUE(treeGlows());
    // Setting nil removes the level from the record. The glow must then go out instead of being
    // worked out from a missing number.
    play("set record player_infor lv=nil");
    EXPECT_FALSE(treeGlows());
}

TEST_F(Activities, WelfareTabsLoseOnlyTheirRingOnLeavingAndGetItBackTheNextFrame) {
    constexpr int kGlowTag = 999;
    constexpr int kRingTag = 1000;
    play(kSignIn);
    play(R"(include uncover_home
            tap home/sign
            tap weal/list_view[1]/image)");
    auto& weal = layout_mgr::get<CUiWeal>();
    const auto slots = weal.at<ListView>("header.list_view").slots();
    // Lists the indexes of the tabs that carry a child with the tag, in slot order, so that two
    // moments can be compared as whole lists.
    const auto marks = [&slots](int tag) {
        std::vector<int> marked;
        for (const Widget* slot : slots)
            if (slot->at("image").childByTag(tag))
                marked.push_back(slot->index());
        return marked;
    };
    const std::vector<int> glows = marks(kGlowTag);
    // An empty list would make the later comparison of glows meaningless.
    ASSERT_FALSE(glows.empty());
    EXPECT_EQ(marks(kRingTag), std::vector{1});

    // leave is called directly, without a change of state, so the tabs stay in place to be
    // examined. The ring goes at once and the glows stay; 0.05 s is enough for the next frame to
    // bring the ring back.
    weal.leave("note", "home");
    EXPECT_TRUE(marks(kRingTag).empty());
    EXPECT_EQ(marks(kGlowTag), glows);
    play("wait 0.05");
    EXPECT_EQ(marks(kRingTag), std::vector{1});
}

TEST_F(Activities, AWelfareRowKeepsItsTextsWhereTheBagHasNone) {
    play(kSignIn);
    play(R"(include uncover_home
            tap home/sign
            tap weal/list_view[1]/image)");
    auto& weal = layout_mgr::get<CUiWeal>();
    const Widget& row = *weal.at<ListView>("viewport").slots().front();
    using Rows = decltype(settings::WealBag)::Rows;
    // The settings are read-only to the game, so the test casts the const away to blank one row in
    // place. The texts are copied first, because the row's own strings are cleared below.
    auto& bag = const_cast<Rows&>(settings::WealBag.rows()).at(201);
    const std::string name = bag.desc;
    const std::string content = bag.content;
    // Makes sure that the first row on show is the one for bag 201, as the later checks would
    // otherwise look at the wrong row.
    ASSERT_EQ(row.at("bagname").text(), name);
    bag.desc.clear();
    bag.content.clear();
    weal.refresh();
    EXPECT_EQ(row.at("bagname").text(), name);
    EXPECT_EQ(row.at("content").text(), content);
}

TEST_F(Activities, AGrantedWelfareBagThatTheTableLacksIsLoggedAndMarked) {
    play(kSignIn);
    // The reply grants a bag that has no settings row. The claim is still marked in the record,
    // the lack is logged, and no reward popup opens.
    play(R"(push SC_GetWealBagRet result=@Ok id=9999
            expect log "welfare bag 9999"
            expect record player_infor.wealInfo.get.9999 > 0
            expect not visible gift_bag/enter)");
}

// A bag's popup is titled by the tab on show, so a grant that comes on the sign tab has no title.
TEST_F(Activities, ABagsPopupTakesTheTitleOfTheTabOnShow) {
    // Counts the children of the popup's title, one for each glyph, and 0 when it has no title. It
    // takes the first popup in the scene, so an earlier one must be closed before the next is
    // measured.
    const auto titleGlyphs = [] {
        for (engine::Node* child : scene::instance().children()) {
            if (auto* popup = dynamic_cast<CUiGiftBag*>(child))
                return popup->at("frame.name").childCount();
        }
        // ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns a
        // value.
        ADD_FAILURE() << "no reward popup";
        return std::size_t{0};
    };
    const auto onlineBag = std::ranges::find_if(
        settings::WealBag, [](const auto& entry) { return entry.second.wealClass == 1; });
    ASSERT_NE(onlineBag, settings::WealBag.end());
    play(kSignIn);
    play("open weal");
    auto& weal = layout_mgr::get<CUiWeal>();
    // The same bag is granted on both tabs, so the title can differ only through the tab on show.
    weal.onBagInfo(onlineBag->second);
    play("wait until visible gift_bag/enter");
    EXPECT_EQ(titleGlyphs(), 0u);
    play(R"(tap gift_bag/enter
            tap weal/list_view[1]/image)");
    weal.onBagInfo(onlineBag->second);
    play("wait until visible gift_bag/enter");
    EXPECT_EQ(titleGlyphs(), 4u);
}

TEST_F(Activities, AListeningHeroPlaysTheEffectOfItsQuality) {
    constexpr int kQualityEffectTag = 1;
    play(kSignIn);
    openActivity(ActiveType::Liseten);
    play(R"(tap hero_1/listen
            tap btn1
            tap listen_oracle_choose/list_view[12]/choose
            tap enter_panel
            expect state active
            tap hero_1/listen
            expect visible hero_1/stop)");
    // The cast yields null both when there is no child with the tag and when it is no animation,
    // so the assertion below covers both cases before the pointer is used.
    const auto* effect = dynamic_cast<const engine::Animation*>(layout_mgr::get<CUiActive>()
                                                                    .returnActive(3)
                                                                    .at("hero_1.image")
                                                                    .childByTag(kQualityEffectTag));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->section(), "effect");
    EXPECT_TRUE(effect->isPlaying());
}

TEST_F(Activities, TooFewOpponentsAreReportedAndLeadBack) {
    play(kSignIn);
    using Rows = decltype(settings::FingerGuessRule)::Rows;
    // Leaves no opponents beyond number 2. Opening the game must then log the faulty table, tell
    // the player and lead back to the activities.
    std::erase_if(const_cast<Rows&>(settings::FingerGuessRule.rows()),
                  [](const auto& row) { return row.first > 2; });
    play(R"(open finger_guessing
            expect error "FingerGuessRule"
            wait until text "猜拳数据错误"
            tap btn2
            expect state active)");
}

TEST_F(Activities, RefusedRepliesReachNoScreen) {
    play(kSignIn);
    // None of the first five replies may switch the screen, show a text or mark a bag; the last of
    // them is accepted but names no bag. The accepted reply at the end does change the state,
    // which shows that the screen was listening all along.
    play(R"(open listen_oracle_choose
            push SC_ChangeListenHeroRet result=@BadRequest listenId=1
            push SC_UseLuckyCharmRet result=@LimitReached count=500
            push SC_EatRet result=@AlreadyClaimed type=0
            push SC_LoadLotteryRet result=@BadRequest id=1
            push SC_GetWealBagRet result=@Ok
            wait 1
            expect state listen_oracle_choose
            expect no text "请求无效"
            expect no text "获得银币"
            expect no text "吃完"
            expect record player_infor.wealInfo.get.# 0
            push SC_ChangeListenHeroRet result=@Ok listenId=1
            expect state active)");
}

TEST_F(Activities, TheMakeUpToastCountsDaysAndTheVipMultiplier) {
    play(kSignIn);
    // A veteran's multiplier is 3; a day gives 10 star coins, 2000 silver and 2 of an item.
    play(R"(push SC_SignAddRet result=@LimitReached num=2
            expect text "次数已达上限"
            expect no text "恭喜你获得"
            push SC_SignAddRet result=@Ok num=2 rmb=999
            expect text "恭喜你获得60星元12000银币12个培养药水")");
}

TEST_F(Activities, ThreeDrawsWinNothingAndSendNothing) {
    play(kSignIn);
    using Rows = decltype(settings::FingerGuessRule)::Rows;
    // With the same hand set for each opponent, playing my_1 draws every round, so the outcome
    // does not depend on chance.
    for (auto& [index, row] : const_cast<Rows&>(settings::FingerGuessRule.rows()))
        row.rule = FingerGuessType::Stone;
    play(R"(open active
            open finger_guessing
            repeat 3
              tap my_1
              wait 0.6
              expect image finger_guessing/result has "flat"
              wait 0.5
            end
            expect image finger_guessing/progress.star_1.star "ui/star_empty.png"
            wait until text "骚年，你手气真难，继续挑战虫洞吧！" within 1
            expect nothing sent
            tap btn2
            expect state active
            wait until reachable worm_hole/use within 1)");
}

TEST_F(Activities, AWormHoleAboveTheLevelIsRefusedByTapAndByShake) {
    play(kSignIn);
    play("set player lv=14");
    openActivity(ActiveType::WormHole);
    // The two refusals differ in their comma, half-width for the tap and full-width for the shake,
    // so the script can tell which one spoke. A shake 0.5 s after the previous one is ignored,
    // while the one a second later is answered again.
    play(R"(tap worm_hole/use
            expect text "虫洞15级开放,请您尽快提升等级！"
            expect nothing sent
            wait 1.2
            shake
            expect text "虫洞15级开放，请您尽快提升等级！"
            wait 0.5
            shake
            expect no text "虫洞15级开放，请您尽快提升等级！"
            wait 1
            shake
            expect text "虫洞15级开放，请您尽快提升等级！"
            expect nothing sent)");
}

TEST_F(Activities, TheGameClocksCountFramesWhateverTheirLength) {
    play(kSignIn);
    play("open active \n open def_bomb");
    const Widget& bomb = layout_mgr::get("def_bomb")->at("bomb_1");
    // Joins both labels into one count of frames at 60 to the second, so that the difference holds
    // when the seconds roll over.
    const auto framesLeft = [&bomb] {
        return std::stoi(bomb.at("second").text()) * 60 + std::stoi(bomb.at("point").text());
    };
    // Twenty steps take 20 off the clock at either frame length. A clock that went by elapsed time
    // would lose 40 at 1/30 s and about 8 at 1/144 s.
    for (const double frame : {1.0 / 30, 1.0 / 144}) {
        const int before = framesLeft();
        for (int step = 0; step < 20; ++step)
            mGame.client().step(frame);
        EXPECT_EQ(before - framesLeft(), 20) << frame;
    }
    play(R"(open hit_susliks
            expect label hit_susliks/second 19
            expect label hit_susliks/ssss 60
            wait 4.2)");
    const Widget& field = *layout_mgr::get("hit_susliks");
    // The boss-hit label is drawn in the field, over the animals.
    EXPECT_EQ(field.at("hit_boss_time").parent(), &field.at("hit_susliks_panel"));
    EXPECT_EQ(field.at("hit_boss_time").z(), zorder::EffectLayer1);
    const Widget& frames = field.at("ssss");
    const int before = std::stoi(frames.text());
    // Five long frames of 0.1 s again count as 5, not as the 30 that half a second would make.
    for (int step = 0; step < 5; ++step)
        mGame.client().step(0.1);
    EXPECT_EQ(before - std::stoi(frames.text()), 5);
}

TEST_F(Activities, AClearedCalendarForgetsItsMarksUntilItIsEnteredAgain) {
    play(kSignIn);
    play(R"(open note
            tap note/head.note
            expect visible note/day_18_icon)");
    // Clearing hides the mark and forgets it. Going home and back enters the screen anew, which
    // brings the mark back.
    layout_mgr::get<CUiNote>().clear();
    play(R"(expect hidden note/day_18_icon
            open home
            open note
            expect visible note/day_18_icon)");
}

TEST_F(Activities, TheTreasureCardThatAReplyNamesTurnsOnceInASecond) {
    play(kSignIn);
    // The second reply follows at once and must not disturb the turn of card 4.
    play("open booty \n push SC_CombatBootyInfo grid=4 \n push SC_CombatBootyInfo grid=12");
    const Widget& booty = *layout_mgr::get("booty");
    const Widget& card = booty.at("lottery_4");
    wait(0.5);
    // Halfway through the turn the card is mirrored, so its horizontal scale is near -1 while the
    // vertical one stays 1. Past one second it faces front again.
    EXPECT_LT(card.scaleX(), -0.5);
    EXPECT_FLOAT_EQ(card.scaleY(), 1);
    EXPECT_FLOAT_EQ(booty.at("lottery_5").scaleX(), 1);
    wait(0.6);
    EXPECT_FLOAT_EQ(card.scaleX(), 1);
}

} // namespace
} // namespace qz::test
