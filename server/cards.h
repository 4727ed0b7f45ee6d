// How items start out, and how a hero's attributes follow from its level, gear and company.
#pragma once

#include "rules/records/item.h"
#include "settings/item_tables.h"

namespace qz::server {

class Role;

/// A new item of that kind, in no bag yet.
ItemView makeItem(const settings::ItemRow& row);

/// The class of the items that a card's fitting slot (a `CardEquipPos`) takes.
ItemType classFittedAt(int position);

/// Raises the card's level as far as the experience and its highest level allow, with the
/// potential points that those levels bring.
void addCardExp(const ItemView& card, int amount);

/// Recomputes every equipment's and card's attributes, and the player's totals.
void refreshAttributes(const Role& role);

} // namespace qz::server
