/*
 * Moves cards and equipment by request and checks both ends of each link: the lineup against the
 * cards, and the cards against what they wear. Items are addressed by their key in a bag, which
 * give returns for a new one. Much is read from the answer's messages and not from the server's
 * state, because a change that is not sent would leave the client with stale items.
 */
#include <gmock/gmock.h>

#include "rules/lineup.h"
#include "support/server_fixture.h"

namespace qz {
namespace {

using testing::ElementsAre;

/// A newcomer: the cards 1 to 3 stand at the positions 1 to 3, and equipment 1 is a weapon.
class LineupRules : public test::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        mGame.emplace(kNewcomers);
        mCaller.emplace(*mGame);
        mCaller->enter("ann");
    }

    void TearDown() override {
        mCaller.reset();
        mGame.reset();
        ServerTest::TearDown();
    }

    test::Answer fit(int item, int card, ItemType type, CardEquipPos slot) {
        return mCaller->ask(
            "FitItem",
            Value::table({{"srcIdx", item}, {"tarIdx", card}, {"bagIdx", type}, {"pos", slot}}));
    }

    int give(int typeId) {
        int key = 0;
        mCaller->edit([&](server::Role& role) { key = role.give(typeId).slotIndex(); });
        return key;
    }

    // Holds only what the message carried, so an item that was not sent tests as false. That is
    // why tests assert an item before they read its fields.
    static BagView synced(const test::Answer& answer, ItemType type) {
        return BagsView(answer["SyncItemInfo"]).at(type);
    }

    std::optional<server::GameServer> mGame;
    std::optional<test::Caller> mCaller;
};

TEST_F(LineupRules, PositionsComeBeforeCardsEvenWhenOneOfThemIsUnchanged) {
    // The first move swaps cards 1 and 3. The second finds card 1 already at position 3, yet must
    // send the same two messages in the same order.
    for (const int position : {3, 3}) {
        const test::Answer answer = mCaller->ask("FitCard", fitCardMove(1, position));
        EXPECT_THAT(answer.names, ElementsAre("UpdatePlrInfo", "SyncItemInfo"));
        EXPECT_EQ(lineupOf(PlayerView(answer["UpdatePlrInfo"])), (Lineup{{1, 3}, {2, 2}, {3, 1}}));
    }
}

TEST_F(LineupRules, ADisplacedCardLeavesAndABadMoveUndoesTheOthers) {
    const int spare = give(120130053);
    // The first move alone would be valid. Position 0 spoils the second, and the lineup check
    // below shows that the first was not kept.
    const Value withBadMove = Value::list({fitCardMove(spare, 1), fitCardMove(2, 0)});
    EXPECT_TRUE(mCaller->ask("CS_FitCardAll", withBadMove).says("BadRequest"));
    EXPECT_TRUE(mCaller->ask("FitCard", fitCardMove(99, 1)).says("ItemNotFound"));
    EXPECT_EQ(lineupOf(mCaller->player()), (Lineup{{1, 1}, {2, 2}, {3, 3}}));

    const BagView cards = synced(mCaller->ask("FitCard", fitCardMove(spare, 1)), ItemType::Card);
    EXPECT_TRUE(cards.at(spare).isFit());
    ASSERT_TRUE(cards.at(1));
    EXPECT_FALSE(cards.at(1).isFit());
}

TEST_F(LineupRules, EquipmentMovesFromItsWearerAndFreesWhatItReplaces) {
    const int second = give(120310101);
    // Card 1 wears piece 1 and card 2 wears the new piece, so the next move has to strip one card
    // and free one piece.
    fit(1, 1, ItemType::Equip, CardEquipPos::Weapon);
    fit(second, 2, ItemType::Equip, CardEquipPos::Weapon);

    const test::Answer answer = fit(1, 2, ItemType::Equip, CardEquipPos::Weapon);
    const BagView pieces = BagsView(answer.payloads.at(0)).at(ItemType::Equip);
    EXPECT_EQ(pieces.at(1).fitIndex(), 2);
    ASSERT_TRUE(pieces.at(second));
    EXPECT_FALSE(pieces.at(second).isFit());
    const BagView cards = synced(answer, ItemType::Card);
    // The former wearer must be part of the message too, with its slot emptied.
    ASSERT_TRUE(cards.at(1));
    EXPECT_TRUE(cards.at(1).equipInfo().empty());
    EXPECT_EQ(cards.at(2).equipInfo().get(CardEquipPos::Weapon), 1);
}

TEST_F(LineupRules, AnItemMustSuitTheSlotAndTheCard) {
    EXPECT_TRUE(fit(1, 1, ItemType::Equip, CardEquipPos::Charm).says("BadRequest"));
    EXPECT_TRUE(fit(1, 1, ItemType::Equip, CardEquipPos::Skill1).says("BadRequest"));
    // The weapon slot suits this piece, so only the card's level stands in the way.
    EXPECT_TRUE(
        fit(give(120350108), 1, ItemType::Equip, CardEquipPos::Weapon).says("CardLevelTooLow"));
}

} // namespace
} // namespace qz
