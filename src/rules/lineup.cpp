/*
 * Reads, changes and recommends lineups as plain maps from position to card key. Nothing here
 * writes to the player's record: placeCard() changes the map it is given, and fitCardMove() only
 * builds the payload for a request.
 */
#include "rules/lineup.h"

#include <algorithm>

#include "rules/bag_order.h"
#include "rules/heroes.h"

namespace qz {
namespace {

constexpr int kRowLength = 3;

bool isAttacker(const ItemView& card) {
    return rowOf(card).heroType() == HeroElemntType::Att;
}

bool isDefender(const ItemView& card) {
    const HeroElemntType type = rowOf(card).heroType();
    return type == HeroElemntType::Def || type == HeroElemntType::Hp;
}

// With two defenders and five attackers, positions 1 to 3 take both defenders and the fourth
// attacker. Leftovers start after the first three, which the other row uses itself, so no card is
// placed twice.
void fillRow(Lineup& lineup, int firstPosition, std::vector<int> own,
             const std::vector<int>& others) {
    if (std::ssize(others) > kRowLength)
        own.insert(own.end(), others.begin() + kRowLength, others.end());
    for (int place = 0; place < kRowLength && place < std::ssize(own); ++place)
        lineup[firstPosition + place] = own[place];
}

} // namespace

Lineup lineupOf(const PlayerView& owner) {
    const auto entries = owner.lineupInfo().entries();
    return {entries.begin(), entries.end()};
}

void placeCard(Lineup& lineup, int card, int position) {
    const auto from = std::ranges::find(lineup, card, &Lineup::value_type::second);
    // A card at 2 that moves to 5 sends the card at 5 to 2, or leaves 2 empty if 5 was. A card
    // from outside the lineup simply replaces the one there.
    if (from != lineup.end()) {
        if (lineup.contains(position))
            from->second = lineup.at(position);
        else
            lineup.erase(from);
    }
    lineup[position] = card;
}

Value fitCardMove(int card, int position) {
    return Value::table({{"srcIdx", card}, {"tarIdx", position}});
}

Lineup recommendedLineup(const BagView& cards) {
    const auto attackers = bag_order::sortedKeys(cards, bag_order::recommend, isAttacker);
    const auto defenders = bag_order::sortedKeys(cards, bag_order::recommend, isDefender);
    Lineup lineup;
    fillRow(lineup, 1, defenders, attackers);
    fillRow(lineup, 1 + kRowLength, attackers, defenders);
    return lineup;
}

} // namespace qz
