/*
 * Checks how equipment is sold, forged, upgraded and made, through requests to a local server and,
 * at the end, through the price quotes called directly. The fixture keeps one server and one
 * signed-in caller per test. Tests set up a role by editing it on the server, send a request by
 * slot number, then read the bags back to see what was used up and which piece remains.
 */
#include "rules/equipment.h"

#include "settings/item_tables.h"
#include "support/server_fixture.h"

namespace qz::test {
namespace {

constexpr int kWoodenSword = 120310101;
constexpr int kDagger = 120320102;
constexpr int kDaggerBlueprint = 130230102;
constexpr int kOre = 130220001;
constexpr int kSilk = 130220002;

class Smithy : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The caller refers to the server, so the server is built first; TearDown drops them in
        // the reverse order.
        mServer.emplace(kNewcomers);
        mCaller.emplace(*mServer);
        mCaller->enter("smith");
    }
    void TearDown() override {
        mCaller.reset();
        mServer.reset();
        ServerTest::TearDown();
    }

    /// The slot of the new item.
    int give(int typeId, int count = 1) {
        int slot = 0;
        mCaller->edit([&](server::Role& role) { slot = role.give(typeId, count).slotIndex(); });
        return slot;
    }

    /// A copy of the server's bags.
    BagsView held() {
        Value copy;
        // Cloned inside the edit, so that what a test holds doesn't change with the server's later
        // work.
        mCaller->edit([&](server::Role& role) { copy = role.bags().value().clone(); });
        return BagsView(copy);
    }

    /// A forged wooden sword in the hand of the first hero.
    int wornSword(int forge, int heroLevel) {
        const int slot = give(kWoodenSword);
        // Wearing is recorded on both sides: the hero names the sword's slot and the sword names
        // the hero's. Setting one without the other would leave a state that the upgrade test
        // doesn't expect. A second call gives the hero the new sword but leaves the earlier one
        // marked as worn.
        mCaller->edit([&](server::Role& role) {
            const ItemView hero = role.lineup().at(1);
            const ItemView sword = role.item(ItemType::Equip, slot);
            hero.setLv(heroLevel);
            hero.equipInfo().set(CardEquipPos::Weapon, slot);
            sword.setForge(forge);
            sword.setIsFit(true);
            sword.setFitIndex(hero.slotIndex());
        });
        return slot;
    }

    Answer ask(std::string_view request, int idx, int type = 1) {
        return mCaller->ask(request, Value::table({{"idx", idx}, {"type", type}}));
    }

    Answer sell(const std::vector<Value>& slots) {
        return mCaller->ask(
            "SellItem", Value::table({{"bagType", ItemType::Equip}, {"info", Value::list(slots)}}));
    }

    std::optional<server::GameServer> mServer;
    std::optional<Caller> mCaller;
};

TEST_F(Smithy, ASaleWithAWornOrRepeatedPieceSellsNothing) {
    const int worn = wornSword(0, 1);
    const int spare = give(kWoodenSword);
    const auto money = mCaller->player().money();

    // The sellable piece comes first, so a sale that worked piece by piece would have sold it
    // before meeting the worn one.
    EXPECT_TRUE(sell({spare, worn}).says("ItemInUse"));
    EXPECT_TRUE(sell({spare, spare}).says("ItemNotFound"));
    EXPECT_EQ(mCaller->player().money(), money);
    EXPECT_TRUE(held().at(ItemType::Equip).has(spare));
}

TEST_F(Smithy, LuckNeverForgesPastThreeTimesThePlayersLevel) {
    mCaller->edit([](server::Role& role) { role.player().setVip(10); });
    // Luck differs from round to round, hence the repeats. A cap of 3 leaves a sword at 2 room for
    // one level: the reply must report 1, and the next try must be refused.
    for (int round = 0; round < 20; ++round) {
        const int sword = wornSword(2, 1);
        EXPECT_EQ(ask("EquipForge", sword)["EquipForgeRet"]["lv"], Value(1));
        EXPECT_TRUE(ask("EquipForge", sword).says("LevelTooLow"));
    }
}

TEST_F(Smithy, AnUpgradeStaysOnItsWearerAndCannotBeRepeated) {
    give(kOre, 50);
    give(kSilk, 50);
    // Level 4 is refused and level 5 below is enough. The refusal must not take materials, or the
    // ore count at the end would be lower.
    EXPECT_TRUE(ask("CS_LvUpEquip", wornSword(0, 4)).says("CardLevelTooLow"));

    const int sword = wornSword(3, 5);
    const Value slot = ask("CS_LvUpEquip", sword)["SC_LvUpEquipRet"]["slotIndex"];
    // The dagger has a slot of its own in the reply; the sword's old slot is gone, as the repeated
    // request shows.
    const ItemView dagger = held().at(ItemType::Equip).at(slot);
    EXPECT_EQ(dagger.typeId(), kDagger);
    EXPECT_EQ(dagger.forge(), 3);
    const ItemView hero = held().at(ItemType::Card).at(dagger.fitIndex());
    EXPECT_EQ(hero.equipInfo().get(CardEquipPos::Weapon), slot.asInt());

    EXPECT_TRUE(ask("CS_LvUpEquip", sword).says("ItemNotFound"));
    // One upgrade takes two ores: 50 - 2 = 48. Neither refused request took any.
    EXPECT_EQ(held().at(ItemType::Prop).countOf(kOre), 48);
}

TEST_F(Smithy, AMakeUsesTheWornPieceBeforeABetterFreeOne) {
    const int blueprint = give(kDaggerBlueprint);
    const int worn = wornSword(1, 1);
    const int spare = give(kWoodenSword);
    // The free sword is the better one, so the dagger's forge tells which was used: 1 for the worn
    // sword, 3 for the free one.
    mCaller->edit([&](server::Role& role) { role.item(ItemType::Equip, spare).setForge(3); });
    // There is no ore or silk in the bags, so type 1 is refused; the same make with type 2 goes
    // through.
    EXPECT_TRUE(ask("CS_MakeEquip", blueprint).says("NotEnoughMaterial"));

    const Value slot = ask("CS_MakeEquip", blueprint, 2)["SC_MakeEquipRet"]["slotIndex"];
    const BagView pieces = held().at(ItemType::Equip);
    EXPECT_EQ(pieces.at(slot).forge(), 1);
    EXPECT_FALSE(pieces.has(worn));
    EXPECT_TRUE(pieces.has(spare));
    EXPECT_TRUE(ask("CS_MakeEquip", blueprint, 2).says("ItemNotFound"));
}

TEST_F(Smithy, AnAbsentBagCountsAsEmpty) {
    const auto price = [](int typeId) { return settings::Item.at(typeId).rmb.value(); };
    const BagsView none(Value::table());
    const ItemView sword(Value::table({{"typeId", kWoodenSword}}));

    // Nothing is held, so the quote covers one sword, one ore and one silk. The upgrade below has
    // its sword already and needs two ores.
    EXPECT_EQ(equipment::quoteMake(none, kDaggerBlueprint).rmb,
              price(kWoodenSword) + price(kOre) + price(kSilk));
    EXPECT_EQ(equipment::quoteUpgrade(none, sword).rmb, 2 * price(kOre) + price(kSilk));
    EXPECT_TRUE(equipment::quoteUpgrade(none, sword).isShort());
}

} // namespace
} // namespace qz::test
