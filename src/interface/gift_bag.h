#pragma once

#include <vector>

#include "settings/table.h"

namespace qz {
class CWidget;
}
namespace qz::global {
struct GiftTitle;
}

/// The reward popup: a list of items with their counts, under a title of `global::giftFont`.
namespace qz::gift_bag {

using Gift = settings::ItemNum;
/// rules/reward_list.h makes one of a prize that the server sent.
using GiftList = std::vector<Gift>;

/// Queues the popup. It lists every entry, those of count 0 too, the best first.
void show(GiftList giftlist, const global::GiftTitle& font);
/// Opens it at once.
CWidget& giftBagShow(GiftList giftlist, const global::GiftTitle& font);
/// Closes the open one, unanswered.
void close();

/// The entries of a table's list whose count is above 0.
GiftList listOf(const std::vector<settings::ItemCount>& items);
/// Appends silver and the premium currency, as the items that stand for them.
GiftList withCurrencies(GiftList items, int money, int rmb);
/// Leaves out the entries whose count is not above 0.
GiftList withoutEmpty(GiftList giftlist);

} // namespace qz::gift_bag
