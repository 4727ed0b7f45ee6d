/*
 * Trains, merges and consumes a veteran's cards and checks that points and experience add up.
 * Items are looked up by type through edit, item and slot, since their keys change when a card is
 * used up and given again. Training takes two requests, a preview that makes a proposal and a
 * second one that applies it. Inheritance is worked out with the rules functions first and then
 * compared with what the server did.
 */
#include "rules/growth.h"

#include "rules/global.h"
#include "settings/growth_tables.h"
#include "support/server_fixture.h"

namespace qz::test {
namespace {

using server::Role;

constexpr int kHeir = 120130053;
constexpr int kFodder = 120130054;
constexpr int kFodderChip = 120231054;
constexpr int kBook = 120412001;
constexpr int kOtherBook = 120412002;

class Growth : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        game.emplace(kVeterans);
        caller.emplace(*game);
        caller->enter("ann");
    }
    void TearDown() override {
        caller.reset();
        game.reset();
        ServerTest::TearDown();
    }

    void edit(int typeId, const std::function<void(const ItemView&)>& change) {
        // Finds the bag through the item's class and passes the first match, so changes made by
        // the callback reach the stored item.
        caller->edit([&](Role& role) {
            change(role.bag(settings::Item.at(typeId).itemClass).findType(typeId));
        });
    }
    /// A copy of the first item of that kind.
    ItemView item(int typeId) {
        Value record;
        // The clone keeps its values when later requests change the stored card, which the before
        // and after comparisons need.
        edit(typeId, [&](const ItemView& found) { record = found.value().clone(); });
        return ItemView(record);
    }
    int slot(int typeId) { return item(typeId).slotIndex(); }

    Answer train(int typeId, bool preview) {
        return caller->ask(
            "CardDevelop",
            Value::table({{"idx", slot(typeId)}, {"preview", preview}, {"times", 1}}));
    }

    std::optional<server::GameServer> game;
    std::optional<Caller> caller;
};

TEST_F(Growth, TrainingAppliesEachProposalOnceAndKeepsThePoints) {
    const int points = item(kHeir).hidePoint();
    // Nothing has been previewed yet, so there is no proposal to apply.
    EXPECT_TRUE(train(kHeir, false).says("BadRequest"));
    while (item(kHeir).hidePoint() > 0) {
        const int before = item(kHeir).attkTrain();
        const Value proposal = train(kHeir, true)["CardDevelopRet"];
        // The proposal belongs to the heir and cannot be applied to another card, and this refusal
        // must not discard it.
        EXPECT_TRUE(train(kFodder, false).says("BadRequest"));
        ASSERT_TRUE(train(kHeir, false)["CardDevelopRet"].isTable());
        EXPECT_TRUE(train(kHeir, false).says("BadRequest"));

        const ItemView card = item(kHeir);
        EXPECT_EQ(card.attkTrain(), before + proposal["atk"].asInt());
        // A proposal may lower a value, but never below zero.
        EXPECT_GE(std::min({card.attkTrain(), card.defTrain(), card.hpTrain(), card.hidePoint()}),
                  0);
        // Points only move between the unspent pool and the trained values. The sum equals the
        // starting pool because the heir begins untrained.
        EXPECT_EQ(card.hidePoint() + growth::trainedPoints(card), points);
    }
    EXPECT_TRUE(train(kHeir, true).says("NotEnoughPotential"));
}

TEST_F(Growth, InheritanceReachesThePreviewedLevel) {
    // Level 1 takes 150 and level 2 takes 220.
    const struct {
        int lv, exp;
        bool perfect;
        double passed;
        int heirLevel;
    } cases[] = {{1, 30, true, 150, 2},
                 {1, 30, false, 120, 1},
                 {2, 37, false, 149.6, 1},
                 {2, 220, true, 370, 3},
                 {60, 9'000'000, true, -1, 60}};
    for (const auto& each : cases) {
        // The previous round raised the heir, so each case puts it back to level 1.
        edit(kHeir, [](const ItemView& card) { card.setLv(1), card.setExp(0); });
        edit(kFodder, [&](const ItemView& card) { card.setLv(each.lv), card.setExp(each.exp); });
        const double passed = growth::inheritedExp(item(kFodder), each.perfect);
        EXPECT_DOUBLE_EQ(passed, each.passed < 0 ? passed : each.passed);
        EXPECT_EQ(growth::levelWithExp(item(kHeir), passed), each.heirLevel);

        const auto& runes = global::Card.Inherit;
        // Built once with the keys of this round, so sending it again names a fodder card that is
        // already used up.
        const Value request =
            Value::table({{"src", slot(kFodder)},
                          {"dest", slot(kHeir)},
                          {"rune", each.perfect ? runes.VipRune : runes.NormalRune}});
        caller->ask("CardInherit", request);
        EXPECT_EQ(item(kHeir).lv(), each.heirLevel);
        EXPECT_TRUE(caller->ask("CardInherit", request).says("ItemNotFound"));
        // Replaces the consumed card for the next round.
        caller->edit([](Role& role) { role.give(kFodder); });
    }
}

TEST_F(Growth, RefusesWhatMayNotBeConsumed) {
    const int inLineup = caller->player().lineupInfo().get(1);
    const int rune = global::Card.Inherit.VipRune;
    const auto feeds = [&](const std::vector<Value>& books) {
        return Value::table({{"idx", slot(kBook)}, {"feeds", Value::list(books)}});
    };
    const auto sacrifice = [](ItemType type, int slotIndex, int count) {
        const Value entry =
            Value::table({{"bagType", type}, {"slotIdx", slotIndex}, {"count", count}});
        return Value::table({{"skillId", 1}, {"cards", Value::list({entry})}});
    };
    const auto inherit = [&](int src, int runeId) {
        return Value::table({{"src", src}, {"dest", slot(kHeir)}, {"rune", runeId}});
    };
    // All payloads are built before the first request is sent, so they rely on refused requests
    // leaving each key unchanged. The card in the lineup appears with a right and a wrong rune:
    // the wrong rune is reported first. The same book listed twice fails because one copy cannot
    // be fed twice.
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"CardInherit", inherit(slot(kHeir), rune), "BadRequest"},
        {"CardInherit", inherit(inLineup, rune), "CardInLineup"},
        {"CardInherit", inherit(inLineup, global::Card.Develop), "BadRequest"},
        {"CS_ChipToCard", Value::table({{"idx", slot(kFodderChip)}}), "CardAlreadyOwned"},
        {"CS_ChipToCard", Value::table({{"idx", slot(GameSet.BlueGodChip)}}), "BadRequest"},
        {"SkillLvUp", feeds({slot(kBook)}), "BadRequest"},
        {"SkillLvUp", feeds({slot(kOtherBook), slot(kOtherBook)}), "ItemNotFound"},
        {"CS_PlayerBufferLvUp", sacrifice(ItemType::Card, inLineup, 1), "CardInLineup"},
        {"CS_PlayerBufferLvUp", sacrifice(ItemType::Card, slot(kFodder), 2), "BadRequest"},
        {"CS_PlayerBufferLvUp", sacrifice(ItemType::Chip, slot(kFodderChip), 41), "BadRequest"},
    };
    for (const auto& [name, payload, refusal] : cases) {
        const Answer answer = caller->ask(name, payload);
        EXPECT_TRUE(answer.says(refusal)) << name << payload.dump();
        // A lone message means that no item or player update came along with the refusal.
        EXPECT_EQ(answer.names.size(), 1U) << name << payload.dump();
    }
}

} // namespace
} // namespace qz::test
