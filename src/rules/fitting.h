// Which skill books and equipment go into the slots of a card: for the hero screens, and for the
// local server's own choices.
#pragma once

#include <vector>

#include "rules/heroes.h"

namespace qz::fitting {

inline constexpr CardEquipPos kSlots[] = {CardEquipPos::Skill1, CardEquipPos::Skill2,
                                          CardEquipPos::Charm, CardEquipPos::Equip,
                                          CardEquipPos::Weapon};

struct Choice {
    CardEquipPos slot;
    /// A key of the bag that the slot takes.
    int item;
};

/// Tests false for an empty slot, and for an item that is not in its bag.
ItemView fittedItem(const BagsView& bags, const ItemView& card, CardEquipPos slot);
/// The keys of all equipment of the slot's kind, worn or not, in the chooser's order.
std::vector<int> equipmentFor(const BagsView& bags, CardEquipPos slot);

/// The best free item for each empty slot of a card that has one, in slot order. Each book is of a
/// kind that the card has not yet got, neither innate nor in a slot before.
std::vector<Choice> autoEquip(const BagsView& bags, const ItemView& card);

} // namespace qz::fitting
