// The bags and the reinforcements.

#include "interface/controls/novice_guide.h"
#include "replies/netclient.h"
#include "replies/session.h"
#include "rules/records/item.h"
#include "rules/records/reinforcement.h"

namespace qz::netclient {
namespace {

void storeItem(ItemType type, int slotIndex, const ItemView& item) {
    bag(type).set(slotIndex, item);
    // PENDING(pack): if item.isNew() and its typeId has an Item row, get it,
    // setNew(row.itemClass, true).
    // PENDING(main): on the same condition, get it, setNew(true).
    // PENDING(lineup): for a Card in the state "lineup", get it, reset().
    // PENDING(hero_info): for a Card in the state "lineup_view" or "hero_info", get it; if its
    // mCard_id is slotIndex, read its mLastState, switchState("hero_info"), then
    // onUpdataIconHeroInfo(slotIndex, item.isFit(), that last state).
}

void onSyncItemInfo(const Value& msg) {
    const auto sentBags = BagsView(msg).entries();
    for (const auto& [itemClass, items] : sentBags) {
        const auto type = static_cast<ItemType>(itemClass);
        bag(type).ensure();
        for (const auto& [slotIndex, item] : items.entries())
            storeItem(type, slotIndex, item);
    }

    if (instance().isLogining()) {
        completeLogin();
        return;
    }
    for (const auto& [itemClass, items] : sentBags)
        for (const ItemView& item : items.all())
            novice_guide::notifyItem(item.typeId());
}

void onRemoveItem(const Value& msg) {
    bags().at(msg["bagType"]).erase(msg["idx"]);
}

void onSyncHelpCard(const Value& msg) {
    setReinforcements(msg);
}

const Replies kReplies{
    {"SyncItemInfo", onSyncItemInfo},
    {"RemoveItem", onRemoveItem},
    {"SyncHelpCard", onSyncHelpCard},
};

} // namespace
} // namespace qz::netclient
