// What a screen was playing when the player was sent back to the login ends there: it shows nothing
// over the login, claims nothing and leads nowhere.
#include "core/value.h"
#include "interface/layout_mgr.h"
#include "interface/shake.h"
#include "network/network_mgr.h"
#include "platform/input.h"
#include "screens/shell/home_lottery.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_login.h"
#include "screens/shell/ui_main.h"
#include "support/client_test.h"

namespace qz::test {
namespace {

struct Leftover {
    const char* name;
    /// After a veteran's sign-in: starts what is to be cut short.
    const char* start;
    /// At the login, after the return.
    const char* after;
};

/// Crosses the worm hole until its event is the one of the type that follows.
constexpr const char* kCross = R"(include ring entry=wormhole
                                  set player energy=99
                                  tap worm_hole/use
                                  while no received SC_WormholesBeginRet type=)";

const std::string kFingerGuessing = std::string(kCross) + R"(2
      send CS_WormholesBegin =nil
    end
    wait until state finger_guessing within 4
    tap my_1
    wait 1
    tap my_1
    wait 1
    tap my_1
    wait 0.2)";

const std::string kSusliksBoss = std::string(kCross) + R"(3
      send CS_WormholesBegin =nil
    end
    wait until state hit_susliks within 4
    wait 4.8
    while hidden boss_hole
      repeat 9
        if visible susliks_${i}
          if visible susliks_${i}_pose
            tap susliks_${i}
            wait 0.25
          end
        end
      end
      wait 0.05
    end
    wait until visible boss_time within 1.1
    tap hit_susliks/boss)";

/// Two bombs defused, the third explodes: the signing out comes while its explosion plays.
const std::string kBombExplosion = std::string(kCross) + R"(4
      send CS_WormholesBegin =nil
    end
    wait until state def_bomb within 4
    tap bomb_2
    tap bomb_3
    wait until label bomb_1/second 0 within 11
    wait until label bomb_1/point 0 within 1.1
    wait 0.1)";

const std::string kGoldBox = std::string(kCross) + R"(5
      send CS_WormholesBegin =nil
    end
    wait until visible flying_prize within 12)";

/// Souls of two heroes not yet recruited: 30 of 30, and 25 of 30 with five universal ones.
constexpr const char* kSouls = R"(take 120130053
                                  take 120130054
                                  set item 120231053 count=30
                                  set item 120231054 count=25
                                  set item 120230053 count=5
                                  tap main/bag
                                  tap pack/spirit
                                  wait 0.5
                                  )";

const std::string kRecruit = std::string(kSouls) + R"(tap spirit_list/list_view[2]/call
    expect received SC_ChipToCardRet type=1
    wait 0.3
    expect visible recruit)";

const std::string kUniversalRecruit = std::string(kSouls) + R"(tap spirit_list/list_view[1]/use
    tap spirit_all_power/list_view[0]/call
    expect received SC_ChipToCardRet type=2
    wait 0.3
    expect visible recruit)";

/// A mail's gift taken: its reward popup is open.
constexpr const char* kMailReward =
    R"(push SC_SyncMailInfo =[{"id":2,"mailType":1,"doType":2,"prize":{"rmb":5}}]
       push SC_SyncMailOp 3={"id":2,"isDeal":true}
       wait until reachable gift_bag/enter)";

/// The recruited hero, on a layer over every screen.
constexpr const char* kNoFlight = R"(expect not visible recruit
                                     wait 2
                                     expect state login
                                     expect not visible recruit)";

const Leftover kLeftovers[] = {
    {"TheRecruitedHeroesFlight", kRecruit.c_str(), kNoFlight},
    {"TheUniversalChipsRecruit", kUniversalRecruit.c_str(), kNoFlight},
    {"TheLastThrowOfTheFingerGuessing", kFingerGuessing.c_str(),
     R"(wait 4
        expect state login
        expect not sent CS_WormholesEnd
        expect no text "骚年")"},
    {"TheBossOfTheSusliks", kSusliksBoss.c_str(),
     R"(wait 6
        expect state login
        expect not sent CS_WormholesEnd)"},
    {"TheExplosionOfTheBombs", kBombExplosion.c_str(),
     R"(wait 3
        expect state login
        expect no text "骚年")"},
    {"TheRewardOfAMail", kMailReward,
     R"(wait 0.5
        expect state login
        expect not visible gift_bag/enter)"},
    {"TheGoldBoxPrizesFlight", kGoldBox.c_str(),
     R"(expect not visible flying_prize
        wait 2
        expect state login
        expect not visible flying_prize)"},
};

void PrintTo(const Leftover& leftover, std::ostream* out) {
    *out << leftover.name;
}

class SignedOut : public ClientTest, public testing::WithParamInterface<Leftover> {};

INSTANTIATE_TEST_SUITE_P(, SignedOut, testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SignedOut, WhatTheScreenPlayedEndsAtTheReturnToTheLogin) {
    play("include veteran");
    play(GetParam().start);
    play(R"(push SC_ReLoadPlayer
            expect state login
            if visible btn2
              tap btn2
            end)");
    play(GetParam().after);
}

using SignedOutByTheServer = ClientTest;

/// The reload's box is queued behind the popup that is open, which would hold it for as long as it
/// stayed.
TEST_F(SignedOutByTheServer, TheReloadsBoxIsNotHeldBehindTheRewardOfTheGameThatIsOver) {
    play("include veteran");
    play(kMailReward);
    play(R"(push SC_ReLoadPlayer
            expect state login
            wait 0.2
            expect not visible gift_bag/enter
            expect text "角色数据已更新，请重新登录"
            tap btn2
            include sign_in account=bob
            wait until state home)");
}

/// A card of the veteran's, trained or inherited into.
constexpr const char* kTraining = R"(set item 120150040 hidePoint=50
                                     tap main/bag
                                     tap hero_list/list_view[0]/develop
                                     tap develop/develop_panel.develop
                                     expect received CardDevelopRet
                                     wait 0.3)";

constexpr const char* kInheritance = R"(set item 120110003 lv=2 exp=160 breakOutLv=2
                                        set item 120120008 lv=1 exp=0
                                        set item 120120010 lv=1 exp=0
                                        set item 120110002 lv=1 exp=0
                                        tap main/bag
                                        set item 120150040 lv=1 exp=0
                                        tap hero_list/list_view[0]/inherit
                                        tap inherit_begin/inherit_hero
                                        tap hero_panel[0]/choose
                                        tap inherit_choose_hero/enter_panel
                                        tap enter_inherit
                                        expect received CardInheritRet
                                        wait 2)";

/// The link's own return, when it opens again and finds no account to sign in with: the timers
/// that the screens armed are kept, and so are the records.
const Leftover kLinkLeftovers[] = {
    {"TheTrainingsGlow", kTraining,
     R"(wait 1
        expect state login)"},
    {"TheInheritancesAbsorption", kInheritance,
     R"(wait 4
        expect state login
        expect hidden inherit_view/result_panel
        open inherit_view
        expect hidden result_panel)"},
};

/// The link's own return: lost with no account stored, closed by its box's OK, and opened again by
/// the next tap that sends.
constexpr const char* kBackByTheLink = R"(set stored account=0
                                          drop link
                                          tap btn2
                                          tap main/athletics
                                          expect error "websocket was close"
                                          wait until state login within 1)";

class SignedOutByTheLink : public ClientTest, public testing::WithParamInterface<Leftover> {};

INSTANTIATE_TEST_SUITE_P(, SignedOutByTheLink, testing::ValuesIn(kLinkLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SignedOutByTheLink, WhatTheScreenPlayedEndsAtTheReturnToTheLogin) {
    play("include veteran");
    play(GetParam().start);
    play(kBackByTheLink);
    play(GetParam().after);
}

class BackToTheLoginByTheLink : public ClientTest {
protected:
    /// The link is lost with no account stored, and a request that cannot go out opens it again,
    /// whatever covers the screen: it returns to the login.
    void loseTheLinkAndSend() {
        play(R"(set stored account=0
                drop link
                allow error "websocket was close")");
        network_mgr::send("CS_GetPlrLvExp", Value::table());
        play(R"(wait 3
                expect state login)");
    }
};

/// A stage's battle that is due when the link is down: asking for it reopens the link, which finds
/// no account and returns to the login.
TEST_F(BackToTheLoginByTheLink, TheBattleThatCouldNotGoOutIsAwaitedNoMore) {
    play(R"(include veteran
            tap main/raid
            tap explore/raid_1
            wait 1.5
            tap challenge/enter
            wait 5
            set stored account=0
            drop link
            allow error "websocket was close"
            wait 3
            expect state login
            wait 61
            expect state login
            expect no text "战斗消息超时，请重新挑战")");
}

/// A title earned while the stage's battle is awaited waits for it, and the battle never comes: the
/// link is lost before its report, and the next request reopens it with no account to sign in with.
TEST_F(BackToTheLoginByTheLink, ThePopupsOfTheGameThatIsOverOpenNoMore) {
    play(R"(include veteran
            tap main/raid
            tap explore/raid_1
            wait 1.5
            ignore StartBattle
            tap challenge/enter
            wait until sent StartBattle within 10
            push SC_TitleChange id=1 lv=2
            wait 0.3
            expect not visible title_info)");
    loseTheLinkAndSend();
    play(R"(wait 1
            expect not visible title_info)");
}

/// The link's box waits behind the reward popup, so nothing is answered before the link reopens.
TEST_F(BackToTheLoginByTheLink, TheRewardOfTheGameThatIsOverCloses) {
    play("include veteran");
    play(kMailReward);
    loseTheLinkAndSend();
    play("expect not visible gift_bag/enter");
}

TEST_F(BackToTheLoginByTheLink, TheNewItemsBadgeIsNotTheNextGames) {
    play(R"(include veteran
            give 120130053
            wait 0.2)");
    const auto badged = [] { return layout_mgr::get<CUiMain>().at("bag").childByTag(1000); };
    ASSERT_TRUE(badged());
    play(kBackByTheLink);
    play(R"(include sign_in account=bob
            wait until state home)");
    EXPECT_FALSE(badged());
}

using SignedOutHome = ClientTest;

TEST_F(SignedOutHome, TheLotteryOfTheGameThatIsOverIsDealtAnew) {
    play(R"(include veteran
            set player novice.15=true novice.20=true lotteryTimes=2)");
    layout_mgr::get<CUiHome>().onLoadLottery();
    play(R"(expect visible lottery_panel
            tap lottery_1
            expect received SC_LoadLotteryRet
            wait 1
            push SC_ReLoadPlayer
            expect state login)");
    // As the home screen is shown again when the next record has no picks to deal.
    play(R"(show home
            expect not visible lottery_panel)");
    EXPECT_EQ(ui_home::lotteryCount(), 0);
}

TEST_F(SignedOutHome, AShakeOfTheGameThatIsOverLeadsNowhere) {
    play("include veteran");
    const CUiHome& home = layout_mgr::get<CUiHome>();
    ASSERT_NE(shake::getIsShakeInfo(&home), nullptr);
    double tilt = 1;
    for (int jolt = 0; jolt < 4; ++jolt) {
        mGame.client().handle(platform::AccelerationEvent{tilt = -tilt, -1, 0});
        wait(0.05);
    }
    // The shake is taken at the end of the frame in which the phone has been still for long
    // enough; its shortcut follows in the next one, where the link may have sent the player back.
    for (int frame = 0; frame < 100 && shake::getIsShakeInfo(&home); ++frame)
        mGame.step(0.01);
    ASSERT_EQ(shake::getIsShakeInfo(&home), nullptr);
    ui_login::showLogin();
    play(R"(wait 1
            expect state login)");
}

TEST_F(SignedOutHome, TheBroadcastsOfTheGameThatIsOverScrollNoMore) {
    play("include veteran");
    for (const char* line : {"甲", "乙"})
        layout_mgr::get<CUiMain>().setMarquee(Value::table({{"msg", line}, {"count", 3}}));
    play(R"(wait 0.1
            expect text "甲" in main/marquee
            push SC_ReLoadPlayer
            expect state login
            if visible btn2
              tap btn2
            end
            include sign_in account=bob
            wait until state home
            expect no text "甲" in main/marquee
            wait 6
            expect no text "甲" in main/marquee
            expect no text "乙" in main/marquee)");
    // The next game's own broadcasts scroll as ever.
    layout_mgr::get<CUiMain>().setMarquee(Value::table({{"msg", "丙"}}));
    play(R"(wait 0.1
            expect text "丙" in main/marquee)");
}

/// The conquest's page with a lineup of one hero, whom its opponents beat.
constexpr const char* kWeakConqueror = R"(include ring entry=conquer
                                          set player slaveAbout.1=1
                                          set date 2024-06-13 10:00
                                          wait until record slave_friend_infor.# 2
                                          let hero record player_infor.lineupInfo.6
                                          set player lineupInfo={"1":${hero}}
                                          )";

const std::string kConquest = std::string(kWeakConqueror) + R"(tap active/conquer
    wait until state entrybattle
    include finish_battle
    expect label active/loseTextArea "征服失败")";

const std::string kRevolt = std::string(kWeakConqueror) + R"(tap active/rescue
    tap conquer_rescue/list_view[0]/revolt
    include finish_battle
    expect label conquer_rescue/loseTextArea "反抗失败")";

struct Loss {
    const char* name;
    /// After a veteran's sign-in: up to the panel of the lost battle, whose closing brings the ways
    /// to grow stronger a moment later.
    const char* start;
};

void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.name;
}

const Loss kLosses[] = {
    {"TheArenas", R"(tap main/athletics
                     tap athletics/nowaday
                     tap challenge_5
                     push SC_MatchPlayerRet result=@Ok isWin=false
                     include finish_battle
                     expect label loseTextArea "挑战失败")"},
    {"TheConquests", kConquest.c_str()},
    {"TheRevolts", kRevolt.c_str()},
};

class SignedOutAfterALoss : public ClientTest, public testing::WithParamInterface<Loss> {};

INSTANTIATE_TEST_SUITE_P(, SignedOutAfterALoss, testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SignedOutAfterALoss, BringsNoAdviceOverTheLogin) {
    play("include veteran");
    play(GetParam().start);
    play("tap lose.close");
    // As the link does when it opens again and finds no account to sign in with: its return keeps
    // the timers, and comes at any moment of the advice's short delay.
    ui_login::showLogin();
    play(R"(wait 0.3
            expect state login
            expect not visible promoteway/close1)");
}

} // namespace
} // namespace qz::test
