/*
 * Checks formulas against small tables written inside each test. A test hands CSV rows to the
 * fixture, calls load(), and then compares results and the number of logged errors, since many of
 * these functions report a missing row by logging it and returning zero or nothing. The log keeps
 * counting through a test, so checks of the error count must follow the calls they cover and come
 * before the next group that logs. Time and chance are controlled too: one test sets a manual
 * clock and another seeds the random generator.
 */
#include "rules/common_fun.h"

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/random.h"
#include "rules/global.h"
#include "support/table_fixture.h"

namespace qz::common_fun {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class Formulas : public test::TableFixture {
protected:
    /// A local time in June 2024.
    static std::int64_t june(int day, int hour, int min = 0, int sec = 0) {
        return platform::clock::toUnixTime({2024, 6, day, hour, min, sec});
    }

    // isCanWealBag takes no time argument, so the day it compares a claim with comes from this
    // clock; set it before asking.
    platform::clock::ManualClock mClock;
};

TEST_F(Formulas, ForgeLevelsArePricedWithTheStatedRounding) {
    // The table has no row for level 6, which is the gap that the last price below runs into.
    table("EquipForge", "loadEquipForge",
          "Id,WeaponCost,WeaponEffect\n3,4166,7\n4,4167,9\n5,50000,11\n7,900000,15\n");
    table("Item", "loadEquipItem", "Id,EffectLv\n1,1.5\n");
    ASSERT_TRUE(load());
    ASSERT_THAT(global::EquipForge, FieldsAre(50, 80));

    // The level to upgrade to is half the argument rounded up: 1 gives 1 and 3 gives 2.
    EXPECT_EQ(getLvUpForgeLv(0), 0);
    EXPECT_EQ(getLvUpForgeLv(1), 1);
    EXPECT_EQ(getLvUpForgeLv(3), 2);
    EXPECT_EQ(getLvUpEquipRmb(0, EquipPoint::Weapon, 1), 0);
    // 6249 + 6251 silver is exactly 2 premium; 6250 + 6251, rounded up level by level, is more.
    EXPECT_EQ(getLvUpEquipRmb(4, EquipPoint::Weapon, 1.5), 2);
    // With 1.50002 level 3 costs 6249.08 and rounds up to 6250, so the sum is 12501 silver, one
    // more than 2 premium buy, and the price becomes 3.
    EXPECT_EQ(getLvUpEquipRmb(4, EquipPoint::Weapon, 1.50002), 3);
    // Effect 7 of forge level 3 times EffectLv 1.5 is 10.5, which is given as 11.
    EXPECT_EQ(getEquipAttrByForge(1, 3, EquipPoint::Weapon), 11);
    EXPECT_EQ(getEquipAttrByForge(1, 0, EquipPoint::Weapon), 0);
    // Item 2 is not in the table. It yields 0 silently, as the error count below still stands at
    // zero.
    EXPECT_EQ(getEquipAttrByForge(2, 3, EquipPoint::Weapon), 0);
    EXPECT_EQ(mLog.errors(), 0);

    EXPECT_EQ(getLvUpEquipRmb(7, EquipPoint::Weapon, 1), 8) << "the sum stops at the gap";
    EXPECT_EQ(getEquipAttrByForge(1, 3, EquipPoint::Charm), 0);
    EXPECT_EQ(getEquipAttrByForge(1, 3, EquipPoint{4}), 0);
    // The three errors are those of the three calls since the count was last seen at zero: the
    // gap, and two equip points for which the table has no columns.
    EXPECT_EQ(mLog.errors("EquipForge"), 3);
}

TEST_F(Formulas, MissingPricesAndPointsAreLoggedAndCountNothing) {
    table("Item", "loadPropItem", "Id,Rmb\n1,2.5\n2,\n");
    table("PlayerBufferEat", "loadPlayerBufferEat", "Id,Exp1,Exp2\n1,10,25\n");
    ASSERT_TRUE(load());

    EXPECT_EQ(getLessStuffRmb(1, 3), 7.5);
    EXPECT_EQ(getPlrBuffEatPoint(1), 10);
    // Column Exp2 holds 25, and four of them make 100. Left out, the last two arguments mean
    // column 1 and a count of one.
    EXPECT_EQ(getPlrBuffEatPoint(1, 2, 4), 100);
    EXPECT_EQ(mLog.errors(), 0);

    // An empty price and a missing row both cost 0, while a missing point yields nullopt, so a
    // caller can tell it from zero points. Each of the four calls logs once.
    EXPECT_EQ(getLessStuffRmb(2, 3), 0);
    EXPECT_EQ(getLessStuffRmb(3, 3), 0);
    EXPECT_EQ(getPlrBuffEatPoint(1, 3), std::nullopt);
    EXPECT_EQ(getPlrBuffEatPoint(9), std::nullopt);
    EXPECT_EQ(mLog.errors(), 4);
}

TEST_F(Formulas, SpeedFightPowerAndTheMoneyTreeFactor) {
    EXPECT_EQ(getEquipSpeed(10, 3, 1.5), 17);
    EXPECT_EQ(getEquipSpeed(10, 1, 1), 11) << "the division is exact";
    EXPECT_NEAR(getCardFight(100, 20, 50, 25, 100, 10), 183.63, 1e-9);
    EXPECT_EQ(GameSet.GoodMoneyPlayerLv[14], 1);
    EXPECT_EQ(GameSet.GoodMoneyPlayerLv[15], 0.6);
    EXPECT_EQ(GameSet.GoodMoneyPlayerLv[60], 1.05);
    EXPECT_EQ(getBongaBossMoney(3, 61), 0);
}

TEST_F(Formulas, TheGameDayBeginsAtItsBoundary) {
    struct Case {
        std::int64_t first, second;
        int hour;
        bool same;
    };
    // A game day runs from the given hour to the same hour of the next date. With hour 5, 01:00
    // and 04:00 on the 12th both belong to the game day of the 11th, while 05:00 opens that of the
    // 12th. The last row holds the extremes of the type, whose difference does not fit in 64 bits.
    const Case cases[] = {
        {june(12, 0), june(12, 23, 59, 59), 0, true},
        {june(12, 23, 59, 59), june(13, 0), 0, false},
        {june(12, 10), june(13, 10), 0, false},
        {june(12, 1), june(12, 4), 5, true},
        {june(12, 4), june(12, 5), 5, false},
        {june(12, 5), june(13, 4), 5, true},
        {june(12, 23), june(13, 5), 5, false},
        {june(12, 4), june(13, 3), 5, false},
        {INT64_MIN, INT64_MAX, 0, false},
    };
    // The reference is needed: the failure message finds the row number from the address of the
    // element, which a copy would not have.
    for (const Case& times : cases) {
        EXPECT_EQ(isSameDay(times.first, times.second, times.hour), times.same) << &times - cases;
        EXPECT_EQ(isSameDay(times.second, times.first, times.hour), times.same) << &times - cases;
    }
}

TEST_F(Formulas, WelfareBags) {
    table("WealBag", "loadWealBag",
          "Id,IsPerDay,NeedType1,NeedVal1,NeedType3,NeedVal3\n"
          "1,TRUE,1,10,,\n2,,2,3,,\n3,,3,20,4,2\n");
    ASSERT_TRUE(load());
    mClock.setNow(june(12, 10));
    const auto claimed = [](int id, std::int64_t when) {
        return Value::table({{"time", 600}, {"day", 3}, {"get", Value::table({{id, when}})}});
    };

    // Bag 1 may be claimed once a day, so a mark from yesterday evening does not block it but one
    // from midnight today does. Its need of 10 is met by a time of 600 and missed by 599, so the
    // record counts in sixtieths of the table's unit.
    EXPECT_EQ(isCanWealBag(1, claimed(1, june(11, 23)), 1, 0), eopr::Ok);
    EXPECT_EQ(isCanWealBag(1, claimed(1, june(12, 0)), 1, 0), eopr::WealReGet);
    EXPECT_EQ(isCanWealBag(1, Value::table({{"time", 599}}), 1, 0), eopr::WealValueErr);
    EXPECT_EQ(isCanWealBag(2, claimed(1, june(12, 0)), 1, 0), eopr::Ok);
    EXPECT_EQ(isCanWealBag(2, claimed(2, june(1, 0)), 1, 0), eopr::WealReGet);
    // The day must match exactly: day 4 fails a need of 3. Bag 2 is not daily, so its mark of the
    // 1st blocks it for good.
    EXPECT_EQ(isCanWealBag(2, Value::table({{"day", 4}}), 1, 0), eopr::WealValueErr);
    // Bag 3 has two needs and both must hold; a value that is not known counts as not met.
    EXPECT_EQ(isCanWealBag(3, nullptr, 20, 2), eopr::Ok);
    EXPECT_EQ(isCanWealBag(3, nullptr, 19, 2), eopr::WealValueErr);
    EXPECT_EQ(isCanWealBag(3, nullptr, 20, std::nullopt), eopr::WealValueErr);
    EXPECT_EQ(isCanWealBag(4, nullptr, 20, 2), eopr::Error);
    EXPECT_EQ(mLog.errors("礼包id:4不存在!"), 1);
}

TEST_F(Formulas, NamesAreMeasuredInCharacters) {
    table("FilterWord", "loadFilterWord", "KeyWord,playerNameLimit\n管理,TRUE\n");
    ASSERT_TRUE(load());

    // Broken UTF-8 still splits: a stray continuation byte is one piece, and so is a sequence cut
    // short, which makes five characters here.
    EXPECT_THAT(splitString("aé星\x80\xE4\xB8"), ElementsAre("a", "é", "星", "\x80", "\xE4\xB8"));
    EXPECT_EQ(getStringLength("aé星\x80\xE4\xB8"), 5);
    // The second field is the limit that the name broke, 1 or 6, for use in the message. Length
    // counts characters, so six of them pass although they take 14 bytes.
    EXPECT_THAT(checkName(""), FieldsAre(eopr::CheckNameTooLess, 1));
    EXPECT_THAT(checkName("一二三四五六七"), FieldsAre(eopr::CheckNameTooLong, 6));
    EXPECT_THAT(checkName("ab三四五六"), FieldsAre(eopr::Ok, std::nullopt));
    EXPECT_EQ(checkName("小管理员").result, eopr::CheckNameFilter);
    EXPECT_EQ(checkName("星", [](const auto&) { return true; }).result, eopr::LoginPlayerReName);
}

TEST_F(Formulas, RandomNamesAreDrawnAgainWhileTaken) {
    platform::random::seed(1);
    int tries = 0;
    // The first 50 names are reported as taken and the 51st as free, so the search must go on past
    // 50 draws without logging an error.
    EXPECT_TRUE(randomName([&](const auto&) { return ++tries <= 50; }));
    EXPECT_EQ(mLog.errors(), 0);

    EXPECT_FALSE(randomName([](const auto&) { return true; }));
    EXPECT_EQ(mLog.errors("请更改算法"), 51);
    EXPECT_EQ(mLog.errors("创建角色名失败"), 1);
}

} // namespace
} // namespace qz::common_fun
