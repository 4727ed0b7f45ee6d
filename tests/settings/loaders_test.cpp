/*
 * Feeds small CSV texts to the settings loaders and checks the rows that end up in the global
 * tables. A test names a table key, a loader and a text with table(), runs load(), and then reads
 * the table by key. The cases pin down how numbered columns behave at a gap, which defaults stand
 * for empty cells, how units are converted and what happens to a repeated key. Bad input mostly
 * makes load() return false with a logged error, but a repeated title level makes it throw.
 */
#include <gmock/gmock.h>

#include "settings/growth_tables.h"
#include "settings/item_tables.h"
#include "settings/monster_tables.h"
#include "settings/player_tables.h"
#include "settings/shop_tables.h"
#include "settings/skill_tables.h"
#include "settings/story_tables.h"
#include "settings/system_tables.h"
#include "settings/worm_tables.h"
#include "support/table_fixture.h"

namespace qz::settings {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;
using Loaders = test::TableFixture;

// Copies the entries into a plain vector for the matchers; the numbering, which starts at First,
// is lost on the way.
template <typename T, int First>
std::vector<T> list(const Numbered<T, First>& entries) {
    return {entries.begin(), entries.end()};
}

// Two loaders fill the same Item table, so one load() yields a card under id 1 and a skill item
// under id 2.
TEST_F(Loaders, ItemGroupsEndOrSkipAtAGap) {
    table("Item", "loadCardItem",
          "Id,HP,MuiSkill1,MuiSkill2,MuiSkill3,NeedChip1,AddHidePoint1,NeedChip2,AddHidePoint2,"
          "LvAdd1,LvAddPoint1,LvAdd3,LvAddPoint3\n"
          "1,80.5,101,,103,5,20,9,,10,,30,7\n");
    table("Item", "loadSkillItem", "Id,NeedExp1,SkillId1,BeEatExp1,NeedExp3\n2,0,41,15,9\n");
    ASSERT_TRUE(load());

    const ItemRow& card = Item.at(1);
    EXPECT_EQ(card.hp, 80.5);
    // Columns that the text does not have give a default: -1 for rankId, but an empty optional for
    // rmb.
    EXPECT_EQ(card.rankId, -1);
    EXPECT_EQ(card.rmb, std::nullopt);
    // The list ends at the empty MuiSkill2, so 103 is not read. HideInfo ends likewise at its
    // second pair, which has a chip but no points.
    EXPECT_THAT(list(card.muiSkill), ElementsAre(101));
    // FieldsAre matches by the order in which the struct declares its fields, so reordering them
    // changes what these checks mean.
    EXPECT_THAT(list(card.HideInfo), ElementsAre(FieldsAre(5, 20)));
    // lvAdd skips instead of ending: the first pair lacks its points and the second is absent, yet
    // the third is kept.
    EXPECT_THAT(card.lvAdd, ElementsAre(Pair(30, 7)));
    // A NeedExp1 of 0 is a value and not a gap. The lone NeedExp3 is lost behind the missing
    // second entry, and as the numbering starts at 1, at(0) throws.
    EXPECT_THAT(list(Item.at(2).info), ElementsAre(FieldsAre(0, 41, 15)));
    EXPECT_EQ(Item.at(2).info.find(2), nullptr);
    EXPECT_THROW(Item.at(2).info.at(0), std::out_of_range);
}

TEST_F(Loaders, GrowthTables) {
    table("CardDevelop", "loadCardDevelop", "Id,DsPoint,VipPoint,VipMoney\n1,a-b 10-30点,10,5\n");
    table("TouchSkill", "loadTouchSkill",
          "Id,ActiveType1,ActiveValue1,ActiveType3,NeedType1,NeedType2,NeedType3,NeedValue1,"
          "NeedValue2,NeedValue3\n1,3,12,1,1,2,1,71,72,73\n");
    table("EquipForgeRate", "loadEquipForgeRate", "Id,Rate1,Rate2\n0,90,10\n");
    ASSERT_TRUE(load());

    // The range is found behind other text that also contains a dash: "a-b 10-30点" gives 10 and
    // 30. A lone 10, as in VipPoint, is no range and leaves the optional empty.
    EXPECT_THAT(CardDevelop.at(1).ds.point, Optional(FieldsAre(10, 30)));
    EXPECT_FALSE(CardDevelop.at(1).vip.point);
    EXPECT_EQ(CardDevelop.at(1).vip.money, 5);
    EXPECT_THAT(TouchSkill.at(1).goodInfo, ElementsAre(Pair(TouchSkillType::Hp, 12)));
    // Needs are grouped by type, and within a type they keep their column number: columns 1 and 3
    // are both Equip, column 2 is Lineup.
    EXPECT_THAT(TouchSkill.at(1).needInfo,
                ElementsAre(Pair(TouchSkillNeed::Equip, ElementsAre(Pair(1, 71), Pair(3, 73))),
                            Pair(TouchSkillNeed::Lineup, ElementsAre(Pair(2, 72)))));
    // The third rate has no column here and reads as -1.
    EXPECT_THAT(list(EquipForgeRate.at(0)), ElementsAre(90, 10, -1));
}

TEST_F(Loaders, MonstersWarSoulsAndSkills) {
    table("Monster", "loadMonster", "Id,Skill1,Skill2,Skill3\n1,,5001,5002\n");
    table("PlayerBuffer", "loadPlayerBuffer",
          "Id,Exp0,Value0,Exp1,Value1,Exp3\n1,10,0,20,1.5,40\n");
    table("SkillShow", "loadSkillShow",
          "Id,Cast,Injuries,CastTime,HurtTime,Shock,AttackTime\n1,0115,011,1500,,,3\n2,,,,,2.5,\n");
    ASSERT_TRUE(load());

    // The empty Skill1 is left out and the others move up.
    EXPECT_THAT(Monster.at(1).skill, ElementsAre(5001, 5002));
    // These levels count from 0. Entries 0 and 1 are complete and 2 is missing, so the last is 1
    // and Exp3 is ignored.
    EXPECT_EQ(PlayerBuffer.at(1).lvInfo.last(), 1);
    EXPECT_THAT(PlayerBuffer.at(1).lvInfo.at(0), FieldsAre(10, 0));
    const SkillShowRow& show = SkillShow.at(1);
    // The digits are read in pairs, so 0115 gives 1 and 15; in 011 the odd digit at the end is
    // dropped.
    EXPECT_THAT(show.cast, ElementsAre(1, 15));
    EXPECT_THAT(show.injuries, ElementsAre(1));
    // Cast and hurt times are divided by 1000: 1500 becomes 1.5, and an empty cell, read as -1,
    // becomes -0.001. Attack time and shock are taken as written.
    EXPECT_EQ(show.castTime, 1.5);
    EXPECT_EQ(show.hurtTime, -0.001);
    EXPECT_EQ(show.shock, std::nullopt);
    EXPECT_EQ(show.attackTime, 3);
    EXPECT_EQ(SkillShow.at(2).shock, 2.5);
}

TEST_F(Loaders, ShopTables) {
    table("ShopGifts", "loadShopGifts",
          "Id,Group,Good1,Good2,Count2,Good3,Count3,Rmb1,Rmb2,Rmb3\n1,礼包,,7,2,0,4,10,,30\n");
    table("VipRights", "loadVipRights",
          "Level,Gift,Right,Cost\n1,\"7#500\r\n8#0\n\",sweep#2,10\n2,,,\n3,\"7#many\n9\",,lots\n");
    ASSERT_TRUE(load());

    // The empty Good1 is skipped, while Good3 is kept although its id is 0. The prices keep their
    // column numbers, so the gap at 2 stays visible.
    EXPECT_THAT(ShopGifts.at(1).goods, ElementsAre(FieldsAre(7, 2), FieldsAre(0, 4)));
    EXPECT_THAT(ShopGifts.at(1).rmb, ElementsAre(Pair(1, 10), Pair(3, 30)));
    using Line = std::vector<VipRightsRow::Token>;
    // A quoted cell may span several lines. Each line is split at '#', either kind of line ending
    // is accepted, and the final one adds no empty line.
    EXPECT_THAT(VipRights.at(1).gift, ElementsAre(Line{7.0, 500.0}, Line{8.0, 0.0}));
    EXPECT_THAT(VipRights.at(1).giftItems(), ElementsAre(FieldsAre(7, 500), FieldsAre(8, 0)));
    EXPECT_EQ(VipRights.at(1).right.at(0), (Line{"sweep", 2.0}));
    EXPECT_THAT(VipRights.at(2).gift, IsEmpty());
    // What is not a number stays text, and such a line, or a short one, is no item of the gift.
    EXPECT_THAT(VipRights.at(3).gift, ElementsAre(Line{7.0, "many"}, Line{9.0}));
    EXPECT_THAT(VipRights.at(3).giftItems(), IsEmpty());
    EXPECT_EQ(VipRights.at(1).cost, 10);
    EXPECT_EQ(VipRights.at(3).cost, -1) << "the table refuses no file";
}

TEST_F(Loaders, StoryRowsAreGroupedInFileOrder) {
    table("NoviceGuideStep", "loadNoviceGuideStep", "Id,Desc,Delay\n7,a,300\n8,x,\n7,b,\n");
    table("DramaDlg", "loadDramaDlg",
          "Id,GroupId,Content,Delay1,Delay2\n5,2,a,0,\n5,1,x,,\n5,2,b,,250\n");
    table("RaidDrama", "loadRaidDrama", "Id,RaramId2\n1,5\n");
    ASSERT_TRUE(load());

    // The two rows of id 7 form one group although a row of id 8 stands between them.
    ASSERT_EQ(NoviceGuideStep.at(7).size(), 2U);
    EXPECT_EQ(NoviceGuideStep.at(7)[0].delay, 300);
    EXPECT_EQ(NoviceGuideStep.at(7)[1].desc, "b");
    const std::vector<DramaLine>& lines = DramaDlg.at(5).at(2);
    ASSERT_EQ(lines.size(), 2U);
    // A delay of 0 differs from an empty one, which stays unset. Here 250 becomes 0.25, whereas
    // the guide step's 300 above is not scaled.
    EXPECT_EQ(lines[0].delay1, 0.0);
    EXPECT_EQ(lines[0].delay2, std::nullopt);
    EXPECT_EQ(lines[1].delay2, 0.25);
    // There are 20 steps even though one column is filled, and the number in the column name is
    // the index of the step.
    EXPECT_EQ(RaidDrama.at(1).steps.size(), 20);
    EXPECT_EQ(RaidDrama.at(1).steps[2].dramaId, 5);
}

TEST_F(Loaders, CampaignAndWormHoleTables) {
    table("Scene", "loadScene", "Id,Raid1,Raid2,Raid3,Item2,Count2\n1,5,,7,9,\n");
    table("Raid", "loadRaid",
          "Id,Stamina,MaxItemPrize,Prize2,Rate2,Rate,ThreeItem1,Image2\n5,-4,-4,9,30,70,9,b.png\n");
    table("ExploreScene", "loadExploreScene",
          "Id,NeedStar1,NeedStar2,NeedStar3,Item23,ItemNum23,Money2,Rmb2\n1,30,10,,9,4,0,50\n");
    table("HeroScene", "loadHeroScene", "Id,Floor1,Floor2,Floor3\n1,1,,3\n");
    table("WormholesLv", "loadWormLv", "Id,Lv\n11,3\n12,4\n10,3\n");
    ASSERT_TRUE(load());

    EXPECT_THAT(Scene.at(1).raid, ElementsAre(Pair(1, 5), Pair(3, 7)));
    // The item is kept without a count, which then reads as -1, and it needs no Item1 before it.
    EXPECT_THAT(Scene.at(1).prize.item, ElementsAre(FieldsAre(9, -1)));
    const RaidRow& raid = Raid.at(5);
    // A negative stamina is raised to 0, but the same -4 is left alone in maxItem.
    EXPECT_EQ(raid.stamina, 0);
    EXPECT_EQ(raid.prize.maxItem, -4);
    EXPECT_EQ(raid.image[2], "b.png");
    EXPECT_THAT(raid.prize.item, ElementsAre(FieldsAre(9, 30)));
    // ThreeItem1 has no rate of its own and gets 0; the plain Rate of 70 is not used for it.
    EXPECT_THAT(raid.threePrize.item, ElementsAre(FieldsAre(9, 0)));
    // Entries are ordered by stars and not by column, so column 2 with 10 stars comes before
    // column 1 with 30. Item23 is item 3 of star column 2, and its Money2 of 0 counts as unset.
    EXPECT_THAT(list(ExploreScene.at(1).star),
                ElementsAre(FieldsAre(10, ElementsAre(FieldsAre(9, 4)), std::nullopt, 50),
                            FieldsAre(30, IsEmpty(), _, _)));
    EXPECT_THAT(HeroScene.at(1).floor, ElementsAre(1));
    // This table is keyed by Lv and lists the ids in file order, 11 before 10.
    EXPECT_THAT(WormholesLv.at(3), ElementsAre(11, 10));
}

TEST_F(Loaders, SomeTablesTolerateARepeatedKey) {
    table("PlayerInfo", "loadPlayer", "Level,Exp\n12,100\n12,200\n");
    table("VipRights", "loadVipRights", "Level,Cost\n1,100\n1,200\n");
    table("WealBag", "loadWealBag", "Id,Item1,Count1,Item2\n1,7,1,\n1,8,2,0\n");
    ASSERT_TRUE(load());

    // The first row wins here and the repeat is logged as a warning, while for VipRights the last
    // row wins.
    EXPECT_EQ(PlayerInfo.at(12).exp, 100);
    EXPECT_EQ(mLog.warnings("重复的玩家等级信息12"), 1);
    EXPECT_EQ(VipRights.at(1).cost, 200);
    // The second row replaces the first entirely, so item 7 is gone, and an Item2 of 0 without a
    // count adds nothing.
    EXPECT_THAT(WealBag.at(1).goods, ElementsAre(Pair(8, 2)));
}

TEST_F(Loaders, RefusedFiles) {
    struct Case {
        std::string keyName, loader, text, error;
    };
    // Several texts end without a newline, and their last row must still be read for the error to
    // occur. The row number in the last case counts the header as row 1.
    const Case cases[] = {
        {"Item", "loadCardItem", "Id\n130210001", "重复的提示 Id：130210001"},
        {"OpResult", "loadOpResult", "Id\nOk\nOk", "重复的提示 Id：Ok"},
        {"NoviceGuide", "loadNoviceGuide", "Id\n1\n1", "重复的指引 Id：1"},
        {"EquipForge", "loadEquipForge", "Id\n1\n1", "载入装备强化表有重复的等级：1"},
        {"FingerGuessRule", "loadFingerGuess", "Index\n1\n2\n2", "重复的提示 Id：2"},
        {"ShopGifts", "loadShopGifts", "Id\n1\n1", "重复配置id为1的礼包数据！"},
        {"ShopGifts", "loadShopGifts", "Id,Group,Good1,Good2\n1,道具,7,8",
         "非礼包商店数据道具 - 1"},
        {"MatchChange", "loadMatchChange", "Id,Point\n1,0", "兑换物品个数不能小于1"},
        {"SkillShow", "loadSkillShow", "Id,Cast\n1,01xx", "row 2, column Cast"},
    };
    for (const Case& refused : cases) {
        // The log and the manifest are emptied for each case, so that the count of one below
        // belongs to this case alone.
        mLog.clear();
        forgetManifest();
        // Gives the Item table an id that the first case repeats from another loader, which shows
        // that ids must be unique across the item files.
        table("Item", "loadPropItem", "Id\n130210001\n");
        table(refused.keyName, refused.loader, refused.text);
        EXPECT_FALSE(load()) << refused.error;
        EXPECT_EQ(mLog.errors(refused.error), 1) << refused.error;
    }
}

TEST_F(Loaders, ARepeatedTitleLevelGoesToTheErrorTrap) {
    table("PlayerTitles", "loadPlayerTitles", "Id,Level,Forever\n3,1,true\n3,2,TRUE\n");
    ASSERT_TRUE(load());
    // Only the upper-case TRUE sets forever; the lower-case true does not. The same id may appear
    // again as long as the level differs.
    EXPECT_FALSE(PlayerTitles.at(3).at(1).forever);
    EXPECT_TRUE(PlayerTitles.at(3).at(2).forever);

    table("PlayerTitles", "loadPlayerTitles", "Id,Level\n3,2\n3,2\n");
    EXPECT_THAT([] { load(); }, testing::ThrowsMessage<std::logic_error>(
                                    testing::StrEq("请不要重复定义id为3，等级为2的称号信息！")));
}

} // namespace
} // namespace qz::settings
