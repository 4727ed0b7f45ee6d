#pragma once

#include <vector>

#include "rules/fitting.h"

/// Fitting the player's skill books and equipment into the slots of a card.
namespace qz::fitting {

/// Tests false for an empty slot, and for an item that is not in its bag.
ItemView fittedItem(const ItemView& card, CardEquipPos slot);
/// The keys of all equipment of the slot's kind, worn or not, in the chooser's order.
std::vector<int> equipmentFor(CardEquipPos slot);

/// The first candidate for each empty slot of a card that has one, in slot order.
std::vector<Choice> autoEquip(const ItemView& card, const Candidates& candidates);

/// Asks the server, which answers with the changed records alone.
void request(int cardKey, const Choice& choice);

} // namespace qz::fitting
