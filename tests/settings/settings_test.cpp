/*
 * Writes small CSV files and a manifest through the fixture, loads them, then reads the shared
 * tables and the captured log. table() adds a manifest row and a file named after the loader; the
 * manifest tests write the manifest by hand instead. init() takes the programs whose rows are
 * wanted and, with a third argument of true, also runs the checkers. The tables are shared, so
 * within a test each load starts from what the one before it left.
 */
#include "settings/settings.h"

#include "settings/check_rules.h"
#include "settings/item_tables.h"
#include "settings/player_tables.h"
#include "settings/scene_tables.h"
#include "settings/system_tables.h"
#include "support/table_fixture.h"

namespace qz::settings {
namespace {

using core::LogLevel;
using Settings = test::TableFixture;

const std::string kManifest(kManifestPath);

// The last three manifest columns name programs, and a row is taken when an asked one holds TRUE;
// FALSE and blank both leave it out. Two rows may name the same file and table without their ids
// clashing.
TEST_F(Settings, SelectsRowsByProgramAndReadsEachFileOnce) {
    write("props.csv", "Id,Name\n1,药水\n");
    write("chips.csv", "Id\n2\n");
    write("rules.csv", "Id\n3\n");
    write(kManifest, "KeyName,Name,CsvName,Load,Check,CL,MAIN,THREAD\n"
                     "Item,道具,props.csv,load_item.loadPropItem,,TRUE,TRUE,\n"
                     "Item,道具,props.csv,load_item.loadPropItem,,TRUE,,\n"
                     "Item,英魂,chips.csv,loadChipItem,,FALSE,TRUE,\n"
                     "RaidRule,规则,rules.csv,loadRaidRule,,,,TRUE\n");

    ASSERT_TRUE(init(false, "cl"));
    EXPECT_EQ(Item.size(), 1);
    EXPECT_EQ(Item.at(1).name, "药水");

    // CL takes the first two rows and MAIN adds chips.csv to the same table, so Item holds ids 1
    // and 2. RaidRule is marked for THREAD alone and gets no row.
    ASSERT_TRUE(init(false, "CL+MAIN"));
    EXPECT_EQ(Item.size(), 2);
    EXPECT_EQ(mLog.count(LogLevel::Must, "道具,"), 1);
    EXPECT_EQ(RaidRule.find(3), nullptr);

    ASSERT_TRUE(init(false, "all"));
    EXPECT_NE(RaidRule.find(3), nullptr);
    EXPECT_EQ(mLog.count(LogLevel::Must, "变量出错"), 0);
}

// The dev build runs under AddressSanitizer, whose allocator the C library cannot see.
TEST_F(Settings, TheLogTellsWhatEachTableCosts) {
    std::string rows = "Id,Name\n";
    // Each name is 24 bytes of UTF-8, too long for the in-place buffers of the common string
    // libraries, so the names alone take about 48 kB.
    for (int id = 1; id <= 2000; ++id)
        rows += std::to_string(id) + ",一件有名字的道具\n";
    table("Item", "loadPropItem", rows);
    ASSERT_TRUE(load());

    // Reads the number after the prefix on the first line that starts with it. A missing line
    // gives -1, which fails the expectations below.
    const auto kilobytes = [this](std::string_view prefix) {
        for (const core::LogLine& line : mLog.lines())
            if (line.text.starts_with(prefix))
                return std::stoi(line.text.substr(prefix.size()));
        return -1;
    };
    EXPECT_GT(kilobytes(" memory size： "), 100);
    EXPECT_GE(kilobytes("Load settings successed~! use memory size： "),
              kilobytes(" memory size： "));
}

TEST_F(Settings, AMissingRowNamesItsTableAndKey) {
    try {
        Raid.at(1000);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "table Raid has no row 1000");
    }
}

TEST_F(Settings, AReloadKeepsTheAddressesOfRows) {
    table("Item", "loadPropItem", "Id,Name\n1,old\n2,dropped\n");
    table("PlayerTitles", "loadPlayerTitles", "Id,Level,Speed\n1,1,5\n1,2,6\n");
    ASSERT_TRUE(load());
    // These references are held across the second load on purpose: a reload has to update the map
    // and its rows in place, in nested tables as well.
    const auto& items = Item.rows();
    const ItemRow& kept = Item.at(1);
    const ItemRow& dropped = Item.at(2);
    const TitleRow& title = PlayerTitles.at(1).at(2);

    table("Item", "loadPropItem", "Id,Name\n3,added\n1,new\n");
    table("PlayerTitles", "loadPlayerTitles", "Id,Level,Speed\n1,2,60\n1,3,70\n");
    ASSERT_TRUE(load());

    EXPECT_EQ(&Item.at(1), &kept);
    EXPECT_EQ(kept.name, "new");
    EXPECT_EQ(title.speed, 60);
    EXPECT_TRUE(items.contains(3));
    EXPECT_FALSE(items.contains(2));
    // Under AddressSanitizer, reading a freed row would stop the test even if its bytes still
    // looked right.
    EXPECT_EQ(dropped.name, "dropped") << "a row that is still held must stay readable";
}

TEST_F(Settings, AFailedReloadChangesNoTable) {
    table("Item", "loadPropItem", "Id,Name\n1,old\n");
    table("Raid", "loadRaid", "Id\n1\n");
    ASSERT_TRUE(load());

    // Item's new file is sound, while Raid's repeats id 2. Item must still keep its old row, so no
    // table may change until all of them have been read.
    table("Item", "loadPropItem", "Id,Name\n1,new\n");
    table("Raid", "loadRaid", "Id\n2\n2\n");
    EXPECT_FALSE(load());

    EXPECT_EQ(Item.at(1).name, "old");
    EXPECT_TRUE(Raid.contains(1));
    EXPECT_EQ(mLog.errors("load[loadRaid] faild."), 1);
}

TEST_F(Settings, BadCellsAreNamedByFileRowAndColumn) {
    // Rows count from the header, so the second data line is row 3. 99999999999 is past the 32-bit
    // limit of 2147483647, and in the last case a lone \xD6 lacks the second byte that GBK needs.
    const std::pair<std::string, std::string> cases[] = {
        {"Id,Name,Price\n1,a,5\n2,b,five\n", "row 3, column Price"},
        {"Id,Name,Price\n1,a,2.5\n", "row 2, column Price"},
        {"Id,Name,Price\n99999999999,a,1\n", "row 2, column Id"},
        {"Id,Name,Rmb\n1,a,nan\n", "row 2, column Rmb"},
        {"Id,Name,Price\n1,a,5\n2,\"b,5\n", "row 3, column Name: a quote never closes"},
        {"Id,Name,Price\n1,\xD6\xD0,5\n2,\xD6,5\n", "row 3, column Name: the text is not GBK"},
    };
    table("Item", "loadPropItem", "");
    for (const auto& [bytes, place] : cases) {
        mLog.clear();
        writeBytes("loadPropItem.csv", bytes);
        EXPECT_FALSE(load()) << place;
        EXPECT_EQ(mLog.errors("loadPropItem.csv: " + place), 1) << place;
    }
}

TEST_F(Settings, AFaultyManifestStopsTheLoad) {
    EXPECT_FALSE(load());
    EXPECT_EQ(mLog.errors("faild to load file[settings/settings.csv]!"), 1);

    const std::pair<std::string, std::string> cases[] = {
        {"Item,x,gone.csv,loadPropItem", "faild to load file[gone.csv]!"},
        {"Item,x,a.csv,loadNothing", "loadNothing不是有效的csv load函数名"},
        {"Item,x,a.csv,load_shop.loadPropItem", "不是有效的csv load函数名"},
        {"Item,x,a.csv,no_module.loadPropItem", "不是有效的csv load函数名"},
        {"Item,x,a.csv,", "不是有效的csv load函数名"},
        {"Raid,x,a.csv,loadPropItem", "a table of another kind"},
    };
    write("a.csv", "Id\n1\n");
    for (const auto& [row, error] : cases) {
        // Columns are found by their heading, so their order is free and Check may be absent. The
        // good Raid row comes first, yet Raid must stay empty.
        write(kManifest,
              "CL,KeyName,Name,CsvName,Load\nTRUE,Raid,r,a.csv,loadRaid\nTRUE," + row + "\n");
        // Several cases share one message and the log is kept for the count after the loop, so
        // each case looks for one more than before.
        const int before = mLog.errors(error);
        EXPECT_FALSE(load()) << row;
        EXPECT_EQ(mLog.errors(error), before + 1) << row;
        EXPECT_EQ(Raid.size(), 0);
    }
    EXPECT_EQ(mLog.count(LogLevel::Must, "获取no_module.loadPropItem变量出错"), 1);
}

TEST_F(Settings, ResultCodesAreTheChecksumsOfTheirNames) {
    // This is the published check value of CRC-32, tested at compile time.
    static_assert(eopr::code("123456789") == 0xCBF43926);
    static_assert(eopr::code("ArenaTopRankogioikcecaaa") == eopr::ArenaTopRank);

    table("OpResult", "loadOpResult", "Id,Desc,Area\nMsgProcess,处理中,msg_info\n");
    ASSERT_TRUE(load());
    // Runs after the load, since the names come from the loaded table. eopr has a constant Ok, yet
    // find() does not know the name because this file has no such row.
    eopr::init(opResultNames());

    EXPECT_EQ(OpResult.at(eopr::MsgProcess).desc, "处理中");
    EXPECT_EQ(eopr::find("MsgProcess"), eopr::MsgProcess);
    EXPECT_EQ(eopr::find("Ok"), std::nullopt);
}

TEST_F(Settings, TheCheckPassReportsAndReturnsEachKindOfFault) {
    struct Case {
        std::string keyName, loader, checker, text, error;
    };
    const std::string equip = "Id,Class,Quality,EquipAttr,EquipPoint,LimitLv\n";
    const Case cases[] = {
        {"Item", "loadEquipItem", "checkEquipItem", equip + "7,3,1,0,1,1",
         "装备卡牌表(ItemEquip.csv)中物品Id:7的EquipAttr(装备属性)项必需大于0!!!"},
        {"Item", "loadEquipItem", "checkEquipItem", equip + "7,3,1,5,4,1",
         "在egame中找不到EquipPoint对应的类型4"},
        {"Item", "loadChipItem", "checkChipItem",
         "Id,Class,Quality,CardId,ChipNum\n120230053,2,3,,\n120230054,2,3,9,5", "对应的Id:9!"},
        {"Scene", "loadScene", "checkScene", "Id,Raid2\n1,44", "在Raid.csv中找不到对应的Id:44!"},
        {"WormholesRaid", "loadWormRaid", "checkWormRaid", "Id,Rule\n1,2", "在RaidRule.csv中"},
        {"MakeEquip", "loadMakeEquip", "checkMakeEquip", "Id,CompoundId,StuffId1,StuffId2\n1,1,1,1",
         "的1条目的StuffId:1重复了!"},
        {"ShopGifts", "loadShopGifts", "checkShopGifts", "Id,Good1\n4,8",
         "商城礼包4 - 道具8不存在"},
        {"ExploreScene", "loadExploreScene", "checkExploreScene", "Id,NeedStar1,NeedStar3\n1,9,9",
         "填了相同的需要星星数"},
        {"LuckyCharmMoney", "loadLuckyCharmMoney", "checkLuckyCharmMoney", "Count,Rmb\n1,-5",
         "消耗星元不能为负数"},
        {"MatchRobot", "loadMatchRobot", "checkMatchRobot", "Id,TypeId6\n2,8", "id为2的卡牌(8)"},
    };
    for (const Case& fault : cases) {
        mLog.clear();
        // Without this, the faulty tables of earlier cases would be loaded again and checked along
        // with this one.
        forgetManifest();
        table("Item", "loadPropItem", "Id,Class\n1,5\n");
        table(fault.keyName, fault.loader, fault.text, fault.checker);
        EXPECT_TRUE(load()) << fault.error;
        EXPECT_FALSE(init(true, "CL", true)) << fault.error;
        EXPECT_EQ(mLog.errors(fault.error), 1) << fault.error;
        EXPECT_EQ(mLog.count(LogLevel::Must, "OK!"), 0) << fault.error;
    }
}

TEST_F(Settings, ASurplusRowOnlyWarns) {
    table("CardExp", "loadCardExp", "Id,LvExp1\n5,10\n", "checkCardExp");
    EXPECT_TRUE(init(true, "CL", true));
    EXPECT_EQ(mLog.warnings("该项多余!"), 1);
    EXPECT_EQ(mLog.count(LogLevel::Must, "Check settings:CardExp OK!"), 1);
}

TEST_F(Settings, AnAbsentValueOrAnUnknownRuleFailsItsCheck) {
    // A missing value is an error for hp but only a warning for geniusSkill, and a name without a
    // rule is an error even with a value.
    EXPECT_THROW(checkKeyError("表", 1, "hp", std::nullopt), std::runtime_error);
    EXPECT_THROW(checkKeyError("表", 1, "mana", 1), std::runtime_error);
    checkKeyError("表", 1, "geniusSkill", std::nullopt);
    EXPECT_EQ(mLog.warnings("请确认是否真的不需要?"), 1);
}

} // namespace
} // namespace qz::settings
