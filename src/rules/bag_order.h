#pragma once

#include <functional>
#include <vector>

#include "rules/records/item.h"

/// The orders in which screens list the items of a bag.
///
///     mCards = bag_order::sortedKeys(bag(ItemType::Card), bag_order::cardList);
namespace qz::bag_order {

/// The values that an item is compared by, the most important first. The larger goes ahead, so a
/// value that sorts upwards is negated.
using Rank = std::vector<double>;
using Order = std::function<Rank(const ItemView&)>;
using Filter = std::function<bool(const ItemView&)>;

/// From numbers, flags and enumerators.
template <class... Values>
Rank rank(Values... values) {
    return {static_cast<double>(values)...};
}

/// The keys of the items that pass the filter, in that order; equal ones keep the order of their
/// keys. An item whose kind has no `Item` row cannot be shown, and is left out.
std::vector<int> sortedKeys(const BagView& items, const Order& order, const Filter& keep = {});

/// In the lineup first; then quality, power and level. Among free cards it is their order too.
Rank cardList(const ItemView& card);
/// Catalogue power at the card's level; then level.
Rank recommend(const ItemView& card);
/// Fitted first; then quality and level.
Rank skillChooser(const ItemView& book);
/// The same; then the value of the skill's effect.
Rank skillTab(const ItemView& book);
/// Fitted first; then the level needed and the main value.
Rank equipChooser(const ItemView& piece);
/// Fitted first; weapons, armour, charms; the level needed and the main value; the oldest first.
Rank equipTab(const ItemView& piece);

} // namespace qz::bag_order
