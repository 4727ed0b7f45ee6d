/*
 * Searches a bag's items by kind and fetches the signed-in player's bags from the data store.
 */
#include "rules/records/item.h"

#include "base/data_mgr.h"

namespace qz {

ItemView BagView::findType(int typeId) const {
    for (const ItemView& item : all())
        if (item.typeId() == typeId)
            return item;
    return {};
}

int BagView::countOf(int typeId) const {
    // Added up as a double, so that several large stacks cannot overflow an int on the way.
    double total = 0;
    for (const ItemView& item : all())
        if (item.typeId() == typeId)
            total += item.count();
    return Value(total).asInt();
}

BagsView bags() {
    return BagsView(data_mgr::get("bag_infor"));
}

BagView bag(ItemType type) {
    return bags().at(type);
}

} // namespace qz
