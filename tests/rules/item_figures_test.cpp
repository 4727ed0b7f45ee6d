// The figures of bag items, cards and chips as a server may send them, at the ends of their ranges:
// what the rules make of them is the true result, or the nearest bound of its type, and never lets
// the player do what the true figure would not.
#include "rules/bag_order.h"
#include "rules/equipment.h"
#include "rules/growth.h"

#include <gmock/gmock.h>

#include <limits>

#include "support/table_fixture.h"

namespace qz {
namespace {

using testing::ElementsAre;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
// Two to the 63rd is one more than the largest signed 64-bit integer, yet a double holds it
// exactly. Converting it to an integer without a range check is undefined.
constexpr double kTwoTo63 = 9223372036854775808.0;

// Numbers are passed as doubles so that a test can send figures no int can hold. The view is const
// but its table is not: set writes into the table that the returned view shares.
ItemView itemWith(std::initializer_list<std::pair<const char*, double>> fields) {
    const ItemView item(Value::table());
    for (const auto& [name, number] : fields)
        item.value().set(name, number);
    return item;
}

TEST(ItemFigures, AStackNeverCountsBelowNone) {
    // A negative count reads as 0 and one above the int range as kMax.
    const struct {
        double sent;
        int count;
    } cases[] = {
        {-2147483648.0, 0}, {-kTwoTo63, 0},   {-1, 0}, {0, 0}, {7, 7},
        {2147483647, kMax}, {kTwoTo63, kMax},
    };
    for (const auto& [sent, count] : cases) {
        const BagView bag(Value::table());
        bag.set(1, itemWith({{"typeId", 5}, {"count", sent}}));
        bag.set(2, itemWith({{"typeId", 5}, {"count", 3}}));
        EXPECT_EQ(bag.at(1).count(), count) << sent;
        // Nothing held below none takes from the other stacks of the kind.
        EXPECT_EQ(bag.countOf(5), count == kMax ? kMax : count + 3) << sent;
    }
}

TEST(ItemFigures, AMaterialFallsShortByTheTrueFigureOrTheTopOfTheRange) {
    // The shortfall is num minus held, kept between 0 and kMax. For 5 and kMin the true figure is
    // 2147483653, so kMax is reported. Here a negative holding does add to the shortfall, as 0
    // against -1 shows, and a material that is not counted is missing nothing.
    const struct {
        int num;
        int held;
        bool counted;
        int missing;
    } cases[] = {
        {5, 3, true, 2},       {5, 5, true, 0},        {5, kMax, true, 0},
        {5, kMin, true, kMax}, {kMax, -1, true, kMax}, {kMax, 0, true, kMax},
        {5, kMin, false, 0},   {kMin, kMin, true, 0},  {0, -1, true, 1},
    };
    for (const auto& [num, held, counted, missing] : cases) {
        const equipment::Material material{.id = 1, .num = num, .held = held, .counted = counted};
        EXPECT_EQ(material.missing(), missing) << num << " of " << held;
        const equipment::Quote quote{.materials = {material}};
        EXPECT_EQ(quote.isShort(), missing > 0) << num << " of " << held;
    }
}

TEST(ItemFigures, TrainedPointsAddUpToTheirTrueSumOrTheBoundOfTheRange) {
    // The bound applies to the finished sum, not to the steps. kMax + kMax + kMin is 2147483646,
    // that is kMax - 1; limiting after the first addition would give -1 instead.
    const struct {
        double hp, attk, def;
        int points;
    } cases[] = {
        {1, 2, 3, 6},
        {kMax, kMax, kMax, kMax},
        {kMin, kMin, kMin, kMin},
        {kMax, kMax, kMin, kMax - 1},
        {kMax, 1, -1, kMax},
        {-kTwoTo63, 0, 0, kMin},
        {-5, 2, 0, -3},
    };
    for (const auto& [hp, attk, def, points] : cases) {
        const ItemView card = itemWith({{"hpTrain", hp}, {"attkTrain", attk}, {"defTrain", def}});
        EXPECT_EQ(growth::trainedPoints(card), points) << hp << " " << attk << " " << def;
    }
}

class ItemTableFigures : public test::TableFixture {
protected:
    static constexpr int kHero = 120130001;
    static constexpr int kChips = 120230001;
    static constexpr int kUniversal = 120230099;

    // The Item table is filled in three parts through three loaders. The hero costs 30 chips to
    // recruit and 10 for the first break-through, and has no figures for a second one. The chip
    // stack is put in the bag without a count, which chips() writes later.
    void SetUp() override {
        table("Item", "loadCardItem",
              "Id,Class,Quality,ChipNum,NeedChip1,AddHidePoint1\n120130001,1,3,30,10,4\n");
        table("Item", "loadChipItem",
              "Id,Class,Quality,CardId,ChipNum\n120230001,2,3,120130001,30\n"
              "120230099,2,3,-2,0\n");
        table("Item", "loadEquipItem", "Id,Class,Quality,EquipPoint,LimitLv\n120310001,3,3,1,10\n");
        ASSERT_TRUE(load());
        mBags.at(ItemType::Chip).set(1, itemWith({{"typeId", kChips}, {"slotIndex", 1}}));
    }

    // The count is written into the stack in the bag, not into a copy, so the SoulStack and the
    // bag agree on it.
    growth::SoulStack chips(double count) const {
        const ItemView stack = mBags.at(ItemType::Chip).at(1);
        stack.value().set("count", count);
        return {mBags, stack};
    }

    void ownHero() const {
        mBags.at(ItemType::Card).set(1, itemWith({{"typeId", kHero}, {"slotIndex", 1}}));
    }

    BagsView mBags{Value::table()};
};

TEST_F(ItemTableFigures, ChipsAndUniversalChipsSufficeByTheirTrueSum) {
    // Universal chips help to suffice but do not lower the shortfall: 25 of 30 leaves 5 short
    // whatever their number. A negative stack counts as none, so it is 30 short and 30 universal
    // chips are enough. The rows near kMax would overflow if both counts were added as ints.
    const struct {
        bool owned;
        double count;
        int universal;
        bool suffices;
        int shortfall;
    } cases[] = {
        // A hero to recruit needs 30 chips.
        {false, 25, 5, true, 5},
        {false, 25, 4, false, 5},
        {false, 30, 0, true, 0},
        {false, 2147483647, 25, true, 0},
        {false, 2147483647, kMax, true, 0},
        {false, 25, kMax, true, 5},
        {false, -2147483648.0, 25, false, 30},
        {false, -2147483648.0, 30, true, 30},
        {false, -kTwoTo63, 0, false, 30},
        // An owned hero's next break-through needs 10.
        {true, 7, 3, true, 3},
        {true, 7, 2, false, 3},
        {true, 2147483647, 25, true, 0},
        {true, -2147483648.0, 9, false, 10},
    };
    for (const auto& [owned, count, universal, suffices, shortfall] : cases) {
        // The hero must be in the bag before the stack is asked, because owning the card changes
        // the need from 30 to 10.
        if (owned)
            ownHero();
        const growth::SoulStack stack = chips(count);
        EXPECT_EQ(stack.suffices(universal), suffices) << count << " with " << universal;
        EXPECT_EQ(stack.shortfall(), shortfall) << count;
        // Rows share the fixture's bags, so the hero is taken out again for the next row.
        mBags.at(ItemType::Card).clear();
    }
}

TEST_F(ItemTableFigures, AHeroAtTheTopHasNeitherNeedNorShortfall) {
    ownHero();
    // Level 1 is the top here, as the table gives chips for one break-through. With nothing left
    // to buy, even kMax universal chips do not suffice, and yet nothing is short.
    mBags.at(ItemType::Card).at(1).setBreakOutLv(1);
    const growth::SoulStack stack = chips(-2147483648.0);
    EXPECT_FALSE(stack.suffices(kMax));
    EXPECT_EQ(stack.shortfall(), 0);
    const growth::SoulStack universal(mBags, itemWith({{"typeId", kUniversal}, {"count", -1}}));
    EXPECT_TRUE(universal.isUniversal());
    EXPECT_EQ(universal.count, 0);
}

TEST_F(ItemTableFigures, EquipmentOfEqualRankListsTheOldestFirstWhateverItsNumber) {
    const BagView equipment = mBags.at(ItemType::Equip);
    // The items differ in id alone, so the order is by ascending id: -2^63, -1, 0, 7 and 2^63 lie
    // under keys 2, 5, 4, 1 and 3. The outer two are too far apart for a comparison by 64-bit
    // subtraction.
    const double ids[] = {7, -kTwoTo63, kTwoTo63, 0, -1};
    for (int key = 1; const double id : ids)
        equipment.set(key++, itemWith({{"typeId", 120310001}, {"id", id}}));
    EXPECT_THAT(bag_order::sortedKeys(equipment, bag_order::equipTab), ElementsAre(2, 5, 4, 1, 3));
}

} // namespace
} // namespace qz
