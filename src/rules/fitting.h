// Which skill books and equipment go into the slots of a card: for the hero screens, and for the
// local server's own choices.
#pragma once

#include <map>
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

/// What auto-equip may choose from: the free items, best first.
struct Candidates {
    /// Skill books of any level.
    std::vector<int> skills;
    /// Equipment that a card of the level may wear, by the slot of its kind.
    std::map<CardEquipPos, std::vector<int>> equipment;
};

/// For a card of level `cardLevel`, from the bags as they are.
Candidates candidatesFor(const BagsView& bags, int cardLevel);

/// The first candidate for each empty slot of a card that has one, in slot order. Each book is of a
/// kind that the card has not yet got, neither innate nor in a slot before.
std::vector<Choice> autoEquip(const BagsView& bags, const ItemView& card,
                              const Candidates& candidates);
/// The same, with the candidates of the bags as they are.
std::vector<Choice> autoEquip(const BagsView& bags, const ItemView& card);

} // namespace qz::fitting
