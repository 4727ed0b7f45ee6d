/*
 * Drives combat_mgr through scripted client sessions and checks where each battle request, report,
 * refusal and time-out leads. A test usually calls fight() to ask for a battle or receive() to
 * hand in a report directly, then lets play() advance the clock and check the screen, the messages
 * sent and the texts shown. The manager's functions are called without an instance, so a test that
 * changes the table or the profile puts it back. Two limits run through the timings: a request
 * times out about 60 seconds after it starts, and the intro gives way to the battle 2.5 to 2.7
 * seconds after its report.
 */
#include "screens/battle/combat_mgr.h"

#include "engine/sprite.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "rules/initbattle.h"
#include "screens/battle/ui_combat.h"
#include "settings/monster_tables.h"
#include "support/client_test.h"

namespace qz {
namespace {

// The scripts spell this stage out as id=10101, so a change here has to be made in them too.
constexpr int kStage = 10101;

class Routing : public test::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        play("include veteran");
    }

    // True means the request went out at once. An empty lineup and a closed link both give false,
    // though getPreCombated() stays true in both cases.
    static bool fight(std::function<void()> callback = {}) {
        return combat_mgr::combat(CombatType::Duplicate, kStage, std::move(callback));
    }

    /// A report whose enemies are these monsters, by key.
    static BattleReportView reportAgainst(const std::map<int, int>& monsters) {
        const BattleReportView report(initbattle::InitBattle());
        // The enemies that InitBattle brings along have to go first, or they would stand beside
        // the requested ones and could be picked for the intro.
        report.enemy().clear();
        for (const auto& [key, id] : monsters) {
            report.enemy().at(key).setId(id);
            report.enemy().at(key).setType(EnemyType::Monster);
        }
        return report;
    }

    // Delivers the report under its message name, so a test can choose the moment of arrival
    // without a StartBattle request before it.
    static void receive(const BattleReportView& report) {
        network_mgr::recvMsg("SyncBattleReport", report.value());
    }

    static bool showsPicture(const engine::Node& node, const std::string& path) {
        // The cast gives null for a node that is not a sprite, so such a node only passes the
        // search on to its children. A node without children ends the recursion with false.
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        return (sprite && sprite->image().path() == path) ||
               std::ranges::any_of(node.children(), [&](const engine::Node* child) {
                   return showsPicture(*child, path);
               });
    }
};

TEST_F(Routing, ATypeRoutedTwiceStopsTheStart) {
    const std::string table = "settings/ui/combatswitch_twice.csv";
    // Written below the writable path, while init() is given the relative name alone. Both rows
    // carry Id 4, which is the number the expected message names.
    ASSERT_TRUE(platform::files::writeFile(platform::files::writablePath() + table,
                                           "Id,ReturnName,Result,IsFriend,Prologue\n"
                                           "4,active,result,FALSE,1\n"
                                           "4,home,result,FALSE,0\n"));
    try {
        combat_mgr::init(table);
        ADD_FAILURE() << "no complaint";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "ID:4重复！");
    }
    // Loads the default table again after the rejected one, so that the lookup below and later
    // tests have a complete configuration.
    combat_mgr::init();
    EXPECT_EQ(combat_mgr::getConfigInfo().at(CombatType::Wormholes).returnName, "active");
}

TEST_F(Routing, TheLineNamesTheOccupiedPositionsAndTheCallbackRunsAfterTheReturn) {
    // Emptying positions 2, 4 and 5 leaves 1, 3 and 6, which are the keys expected in the sent
    // line.
    play(R"(set record player_infor lineupInfo.2=nil lineupInfo.4=nil lineupInfo.5=nil)");
    std::vector<std::string> calls;
    ASSERT_TRUE(fight([&] { calls.push_back(layout_mgr::state()); }));
    EXPECT_TRUE(combat_mgr::getPreCombated());
    play(R"(wait until sent StartBattle id=10101 type=1 line={"1":1,"3":3,"6":6}
            wait until state entrybattle)");
    EXPECT_FALSE(combat_mgr::getPreCombated());

    combat_mgr::returnLayout();
    // The second return moves on from challenge to home. The single entry in calls shows that the
    // callback is dropped once it has run.
    combat_mgr::returnLayout();
    EXPECT_EQ(calls, std::vector<std::string>{"challenge"});
    EXPECT_EQ(layout_mgr::state(), "home");
}

TEST_F(Routing, AnEmptyLineupLeadsToTheLineupScreen) {
    play("set record player_infor lineupInfo={}");
    EXPECT_FALSE(fight());
    // 61 seconds is past the request limit, so the missing time-out text shows that no timer was
    // left running for a request that was never sent.
    play(R"(skip 61
            expect no sent StartBattle
            expect no text "战斗消息超时"
            expect text "没有上阵的英雄，请上阵！")");
    EXPECT_TRUE(combat_mgr::getPreCombated());
    play(R"(tap btn2
            expect state lineup)");
    EXPECT_FALSE(combat_mgr::getPreCombated());
}

TEST_F(Routing, ARequestThatFindsTheLinkClosedIsFoughtOnceItIsBack) {
    mJourney.allowError("Now try to connect again");
    play("drop link");
    EXPECT_FALSE(fight());
    EXPECT_TRUE(combat_mgr::getPreCombated());
    // No second fight() is made: the request kept from the failed attempt is sent when the link
    // returns.
    play(R"(wait until sent StartBattle id=10101
            wait until state entrybattle)");
    EXPECT_FALSE(combat_mgr::getPreCombated());
}

TEST_F(Routing, AnEarlierReportDoesNotHideATimeOut) {
    fight();
    // The first battle is played to its end so that a report has already been received. From then
    // on StartBattle is answered with a plain result, so the second request gets no report and
    // must time out: still challenge at 59 seconds, home at 60.1.
    play(R"(wait until state entrybattle
            include finish_battle
            include leave_result
            answer StartBattle with OpResult result=@MsgProcess)");
    fight();
    play(R"(skip 59
            expect state challenge
            wait 1.1
            expect state home
            expect text "战斗消息超时，请重新挑战")");
    EXPECT_FALSE(combat_mgr::getPreCombated());
}

TEST_F(Routing, AReportJustInTimeLetsTheTimeOutPassSilently) {
    play("answer StartBattle with OpResult result=@MsgProcess");
    fight();
    play("skip 59");
    const BattleReportView report(initbattle::InitBattle());
    report.setType(CombatType::Duplicate);
    report.setId(kStage);
    receive(report);
    // 59 + 1.5 = 60.5 seconds, just past the limit, yet still within the intro that the report
    // started.
    play(R"(wait 1.5
            expect state entrybattle
            expect no text "战斗消息超时")");
}

TEST_F(Routing, ARefusalDisarmsTheTimeOut) {
    play(R"(set player stamina=0
            open hero_list)");
    fight();
    play(R"(wait until text "体力不足")");
    EXPECT_FALSE(combat_mgr::getPreCombated());
    // Whichever screen asked, the stage challenge is put back, which loads it; hidden, it takes
    // no shake.
    EXPECT_NE(layout_mgr::loaded("challenge"), nullptr);
    play(R"(set player stamina=50
            shake
            wait 8
            expect no sent StartBattle
            expect state hero_list
            skip 61
            expect no text "战斗消息超时"
            answer StartBattle with OpResult result=@BattleNoPlayer)");
    // As the server answers when its copy of the lineup is empty, before the battle asked for.
    fight();
    play(R"(wait until text "没有上阵的英雄，请上阵！"
            tap btn2
            skip 61
            expect state lineup)");
}

TEST_F(Routing, TheIntroShowsTheMostImportantEnemy) {
    // The cases show that position alone does not decide: kBoss wins from the last key, 18, but
    // loses from key 1 to kElite at key 2, and kSpider wins both between two shades and from the
    // lower key.
    constexpr int kShade = 10100280, kSpider = 10100320, kElite = 10300056, kBoss = 10300058;
    const struct {
        std::map<int, int> monsters;
        int shown;
    } cases[] = {
        {{{1, kElite}, {5, kShade}, {18, kBoss}}, kBoss},
        {{{1, kBoss}, {2, kElite}, {7, kShade}}, kElite},
        {{{1, kShade}, {5, kSpider}, {7, kShade}}, kSpider},
        {{{2, kSpider}, {3, kShade}}, kSpider},
    };
    for (const auto& each : cases) {
        receive(reportAgainst(each.monsters));
        // Checks all four pictures, so a picture left over from the previous report fails as
        // surely as a missing one.
        for (const int id : {kShade, kSpider, kElite, kBoss})
            EXPECT_EQ(showsPicture(*layout_mgr::get("entrybattle"), settings::Monster.at(id).image),
                      id == each.shown);
    }
}

TEST_F(Routing, ASecondReportOrALogoutCancelsTheIntro) {
    const BattleReportView report(initbattle::InitBattle());
    receive(report);
    wait(2);
    report.setWin(false);
    receive(report);
    // At 2 + 2.5 = 4.5 seconds the first intro would be long over, so still being in entrybattle
    // shows that the second report restarted the wait. The win flag then tells which report is
    // being played.
    play(R"(wait 2.5
            expect state entrybattle
            wait 0.2
            expect state combat)");
    EXPECT_FALSE(ui_combat::getCurrentVideo().win());

    receive(report);
    play(R"(push SC_ReLoadPlayer
            wait 3
            expect state login)");
    EXPECT_EQ(combat_mgr::getCurrent(), nullptr);
}

// A late reply may switch away from the intro, and the player may come back to it: either way
// the intro still ends in the battle, since its screen has nothing to tap.
TEST_F(Routing, AnIntroLeftForAnotherScreenStillEndsInTheBattle) {
    for (const bool comeBack : {true, false}) {
        SCOPED_TRACE(comeBack ? "come back" : "stay away");
        const BattleReportView report(initbattle::InitBattle());
        report.setType(CombatType::Duplicate);
        report.setId(kStage);
        receive(report);
        play(R"(wait 1
                open develop_view)");
        if (comeBack)
            layout_mgr::back();
        // 1 + 1.5 + 0.2 = 2.7 seconds in all, the same as for an undisturbed intro: leaving the
        // screen neither pauses nor restarts it.
        play(R"(wait 1.5
                expect state )" +
             std::string(comeBack ? "entrybattle" : "develop_view") + R"(
                wait 0.2
                expect state combat)");
        EXPECT_NE(combat_mgr::getCurrent(), nullptr);
        play(R"(include finish_battle
                include leave_result)");
    }
}

// However the login is reached, an intro still running does not go on to its battle over it.
TEST_F(Routing, ASignOutEndsTheIntroWhereverItWasLeft) {
    const struct {
        const char* road;
        platform::Profile profile;
        const char* before;
    } cases[] = {
        {"from another screen", platform::Profile::Desktop, "open develop_view"},
        {"on a phone, by way of load_resource", platform::Profile::Android,
         "expect state entrybattle"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.road);
        platform::setProfile(each.profile);
        receive(BattleReportView(initbattle::InitBattle()));
        play(std::string("wait 1\n") + each.before + R"(
                push SC_ReLoadPlayer
                wait 3
                expect state login)");
        // The profile outlives the loop pass, so it is reset before signing in again. The next
        // case needs a signed-in player at home.
        platform::setProfile(platform::Profile::Desktop);
        play(R"(tap btn2
                include sign_in
                wait until state home)");
    }
}

TEST_F(Routing, AnUnknownMonsterIsTrappedAndTheBattleCanBeLeft) {
    play(R"(allow error "在配置表里找不到啊")");
    // Id 4 must stay absent from the monster table, since the expected log line depends on the
    // failed lookup.
    const BattleReportView report = reportAgainst({{1, 4}});
    report.setType(CombatType::Duplicate);
    report.setId(kStage);
    receive(report);
    play(R"(expect log "在配置表里找不到啊"
            include finish_battle
            include leave_result
            expect state challenge)");
}

} // namespace
} // namespace qz
