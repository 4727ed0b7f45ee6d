/*
 * Tests the typed views that read and write the loosely shaped records of a player, a bag and a
 * prize. A view leads to a place in a shared Value: reading a place that is absent or has the
 * wrong shape gives an empty default, and writing creates the tables on the way.
 */
#include "rules/records/item.h"
#include "rules/records/player.h"

#include "consts/game_set.h"
#include "core/json.h"
#include "rules/reward_list.h"
#include "support/print_value.h"

#include <gmock/gmock.h>

namespace qz {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Records, ReadingChangesNothingAndWritingCreatesTheWayDown) {
    const PlayerView player(Value::table());
    // The view is taken before its entry exists and still sees the grade written later through
    // another view, so it is not a snapshot.
    const StageView stage = player.scene().at(2).at(7);
    EXPECT_FALSE(stage);
    EXPECT_EQ(stage.assess(), 0);
    EXPECT_TRUE(player.empty());

    player.scene().at(2).at(7).setAssess(3);
    EXPECT_EQ(stage.assess(), 3);
    EXPECT_EQ(player.value().dump(), "{scene={2={7={assess=3}}}}");
}

TEST(Records, WrongShapesReadAsEmpty) {
    const PlayerView player(parseJson(R"({"lv": "x", "signInfo": 5, "lineupInfo": ["a", 9]})", ""));
    EXPECT_EQ(player.lv(), 0);
    // JSON arrays are numbered from 1. The text in place 1 is no card and is skipped, which leaves
    // 9 in place 2.
    EXPECT_THAT(player.lineupInfo().entries(), ElementsAre(std::pair(2, 9)));
    // Writing replaces the number 5 with a table.
    player.signInfo().signDay().set(1);
    EXPECT_EQ(player.signInfo().signDay().count(), 1);

    const BagView bag(
        parseJson(R"([3, {"typeId": 5, "count": 2}, {"typeId": 5, "count": 4}])", ""));
    // The bare 3 is not counted as an item.
    EXPECT_EQ(bag.all().size(), 2u);
    EXPECT_EQ(bag.countOf(5), 6);
    EXPECT_EQ(bag.findType(6).fitIndex(), ItemView::kNotFitted);
}

TEST(Records, PrizeListsItsItemsInEachForm) {
    const Value map = Value::table({{7, 2}, {8, 0}});
    const Value list = parseJson(R"([{"id": 7, "count": 2}, {"id": 8, "count": 0}])", "");
    for (const auto& [key, items] : {std::pair("items", list), {"items", map}, {"item", map}}) {
        const PrizeView prize(Value::table({{key, items}, {"money", 50}, {"rmb", 0}}));
        // Entries with a count of 0 are dropped here, whereas the purchase list keeps the premium
        // entry even at 0.
        EXPECT_THAT(rewardList(prize),
                    ElementsAre(FieldsAre(7, 2), FieldsAre(GameSet.MoneyId, 50)));
        EXPECT_THAT(purchaseRewardList(prize).back(), FieldsAre(GameSet.GoldId, 0));
    }
}

} // namespace
} // namespace qz
