// The tables that the asset builder makes, against the check pass and what the code relies on.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/import.h"
#include "platform/random.h"
#include "rules/campaign.h"
#include "rules/common_fun.h"
#include "rules/global.h"
#include "settings/growth_tables.h"
#include "settings/item_tables.h"
#include "settings/monster_tables.h"
#include "settings/player_tables.h"
#include "settings/settings.h"
#include "settings/shop_tables.h"
#include "settings/skill_tables.h"
#include "settings/system_tables.h"
#include "settings/worm_tables.h"
#include "support/log_capture.h"

namespace qz::settings {
namespace {

// Each test loads the tables anew and fails if anything it ran logged an error or a warning. mLog
// is a member, so it listens before SetUp calls init; a failed init skips the test body but not
// TearDown.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the draws, so that a failure in the tests below that rely on chance comes back on
        // the next run.
        platform::random::seed(1);
        ASSERT_TRUE(init(true, "CL"));
    }

    void TearDown() override {
        EXPECT_EQ(mLog.errors(), 0);
        EXPECT_EQ(mLog.warnings(), 0);
        dropModules();
    }

    // Both ends count. Each missing key is reported by itself, as EXPECT_NO_THROW goes on after a
    // failure; with last below first nothing is checked.
    template <typename Row>
    static void expectRows(const Table<Row>& table, int first, int last) {
        for (int key = first; key <= last; ++key)
            EXPECT_NO_THROW(table.at(key));
    }

    test::LogCapture mLog;
};

TEST_F(ShippedTables, PassEveryCheck) {
    // SetUp loaded the CL rows alone and did not ask for the checks. The count of OK! lines guards
    // against a pass that succeeds because no checker ran.
    EXPECT_TRUE(init(true, "ALL", true));
    EXPECT_GT(mLog.count(core::LogLevel::Must, "OK!"), 0);
    EXPECT_TRUE(global::checkCsv());
}

TEST_F(ShippedTables, HoldTheRowsThatTheCodeNames) {
    for (const int id : {GameSet.RegainStamina, GameSet.RegaimEnergy, GameSet.ChatProp,
                         GameSet.RegaimName, GameSet.MoneyId, GameSet.GoldId, GameSet.BlueGodChip,
                         GameSet.PurpleGodChip, global::Card.Develop,
                         global::Card.Inherit.NormalRune, global::Card.Inherit.VipRune, 120140095})
        expectRows(Item, id, id);
    for (const eopr::Code code :
         {eopr::Ok, eopr::Error, eopr::ErrAndLeave, eopr::MsgProcess, eopr::ConnectionClose,
          eopr::BattleNoPlayer, eopr::LoginPlayerNoPlayer, eopr::LoginPlayerReName,
          eopr::LoginReLoad, eopr::LoginSaveAccPw, eopr::CheckNameFilter, eopr::CheckNameTooLess,
          eopr::CheckNameTooLong, eopr::SwipeNoRaid, eopr::WealReGet, eopr::WealValueErr,
          eopr::ArenaTopRank})
        EXPECT_NO_THROW(OpResult.at(code));

    // The opening battle
    expectRows(Item, 120130053, 120130057);
    expectRows(Monster, 10100280, 10100280);
    expectRows(Monster, 10100320, 10100322);
    expectRows(Monster, 10300056, 10300058);
    expectRows(SkillShow, 40080001, 40080017);
    expectRows(Raid, 1000, 1000);

    expectRows(RaidRule, 1, 3);
    expectRows(WormholesRaid, 1, 1);
    // Keys must run from 1 without a gap: with 5 rows, 1 to 5 must all exist. A table of 2 rows
    // still fails, at key 3.
    expectRows(FingerGuessRule, 1, std::max(3, FingerGuessRule.size()));
    expectRows(PlayerInfo, 1, GameSet.GoodMoneyPlayerLv.last());
    expectRows(PlayerBuffer, 1, global::warSoulIcon.last());
    expectRows(VipRights, 1, GameSet.GoodMoneyTimes.last());
    expectRows(LuckyCharmMoney, 1, GameSet.FreeGoodMoneyTimes + GameSet.GoodMoneyTimes[10]);
}

TEST_F(ShippedTables, AgreeWithTheGlobalTables) {
    const auto warSouls =
        std::ranges::find(global::FunLimitLv, "开启战魂", &global::FeatureUnlock::name);
    EXPECT_EQ(PlayerBuffer.at(1).lv, warSouls->lv);
    for (const auto& [id, soul] : PlayerBuffer)
        EXPECT_NE(soul.lvInfo.find(0), nullptr) << id;

    ASSERT_EQ(PlayerTitles.size(), global::titleName.size());
    for (const auto& [id, levels] : PlayerTitles) {
        EXPECT_EQ(levels.size(), 10U) << id;
        // A shortcut has to match exactly one entry of titleName, so neither a missing nor a
        // doubled one passes.
        for (const auto& [level, title] : levels)
            EXPECT_EQ(std::ranges::count(global::titleName, title.shortcut), 1) << title.shortcut;
    }
    // The rule goes one way: a skill needs a SkillShow row, but SkillShow may hold others.
    for (const auto& [id, skill] : Skill)
        EXPECT_NO_THROW(SkillShow.at(id));
    for (const auto& [id, recipe] : MakeEquip) {
        for (const ItemNum& material : recipe.stuffInfo)
            EXPECT_GT(common_fun::getLessStuffRmb(material.id, 1), 0) << material.id;
    }
}

TEST_F(ShippedTables, NoRandomNameIsTooLongOrForbidden) {
    for (int draw = 0; draw < 1000; ++draw) {
        const std::string name = common_fun::randomName();
        ASSERT_EQ(common_fun::checkName(name).result, eopr::Ok) << name;
    }
}

TEST_F(ShippedTables, AWinningPlayerIsDrawnThroughTheWholeCampaign) {
    constexpr int kPlayer = 1;
    constexpr int kPatience = 1000;
    // The Value is const yet written through child(): it is a handle to a table, and the loop
    // depends on those writes being seen.
    const Value fightInfo = Value::table();
    const int lastWorld = global::exploreIamge.last();
    for (int fights = 0; !common_fun::isPassExploreInfo(fightInfo, lastWorld); ++fights) {
        // Ends the test after 1000 fights if the draws never get the player through the last
        // world.
        ASSERT_LT(fights, kPatience);
        const int sceneId = common_fun::getBattleSpeed(fightInfo).value();
        const int raidId = common_fun::getRandomRaidId(kPlayer, fightInfo, sceneId).value();
        // The win is stored under its scene and raid, where the next turn's questions about
        // progress find it. Above, value() throws and so fails the test if no scene or raid is
        // offered.
        fightInfo.child(sceneId).child(raidId).set("assess", FightAssess::WinB);
        common_fun::setRaidRate(kPlayer, raidId, FightAssess::WinB);
    }
    EXPECT_EQ(fightInfo.size(), global::sceneIdImage.size());
    EXPECT_EQ(std::ssize(common_fun::getExploreInfo(fightInfo)), lastWorld);
}

} // namespace
} // namespace qz::settings
