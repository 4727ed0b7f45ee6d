// What the hero screens, and the server, ask about a hero card.
#pragma once

#include "rules/records/item.h"
#include "rules/records/player.h"
#include "settings/item_tables.h"

namespace qz {

/// The `Item` row of a record. Throws when its kind has none.
const settings::ItemRow& rowOf(const ItemView& item);

/// The power of a hero at a level by its row alone: without training, break-through or gear.
double cataloguePower(const settings::ItemRow& hero, int lv);

/// Whether training has put points into any of its stats.
bool isTrained(const ItemView& card);
bool isAtTopLevel(const ItemView& card);
/// The break-through that comes next; null after the last.
const settings::BreakStep* nextBreakStep(const ItemView& card);
/// Whether the card is listening to the oracle now, and whether it holds a site, listening or not.
bool isSeatedAtOracle(const PlayerView& owner, int slotIndex);
bool holdsOracleSite(const PlayerView& owner, int slotIndex);
/// Whether a card has experience to hand on, and is neither in the lineup nor at the oracle.
bool isInheritFodder(const PlayerView& owner, const ItemView& card);

constexpr bool isSkillSlot(CardEquipPos slot) {
    return slot == CardEquipPos::Skill1 || slot == CardEquipPos::Skill2;
}

/// The bag of the items that a fitting slot takes.
constexpr ItemType bagOfSlot(CardEquipPos slot) {
    return isSkillSlot(slot) ? ItemType::Skill : ItemType::Equip;
}

} // namespace qz
