/*
 * Adds and lists the items of a reward, whichever form its message used.
 */
#include "rules/records/prize.h"

namespace qz {

void PrizeView::appendItem(ItemCount item) const {
    itemMap().ensure().append(Value::table({{"count", item.count}, {"id", item.id}}));
}

std::vector<ItemCount> PrizeView::items() const {
    std::vector<ItemCount> found;
    // `items` wins over `item` when both are present. A map entry 7 → 3 and a list entry {count 3,
    // id 7} both give id 7, count 3.
    for (const auto& [key, entry] : read(has(kItemMap) ? kItemMap : kSingularItemMap).entries()) {
        if (entry.isTable())
            found.push_back({entry["id"].asInt(), entry["count"].asInt()});
        else
            found.push_back({key.asInt(), entry.asInt()});
    }
    return found;
}

} // namespace qz
