#pragma once

#include <cstdint>
#include <vector>

namespace qz {
class CWidget;
}
namespace qz::global {
struct GiftTitle;
}

/// The reward popup: a list of items with their counts, under a title of `global::giftFont`.
namespace qz::gift_bag {

struct Gift {
    int id = 0;
    std::int64_t num = 0;

    bool operator==(const Gift&) const = default;
};

using GiftList = std::vector<Gift>;

/// Queues the popup. It lists every entry, those of count 0 too, the best first.
void show(GiftList giftlist, const global::GiftTitle& font);
/// Opens it at once.
CWidget& giftBagShow(GiftList giftlist, const global::GiftTitle& font);

/// Appends silver and the premium currency, as the items that stand for them.
GiftList withCurrencies(GiftList items, std::int64_t money, std::int64_t rmb);
/// Leaves out the entries whose count is not above 0.
GiftList withoutEmpty(GiftList giftlist);

} // namespace qz::gift_bag
