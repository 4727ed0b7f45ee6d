/*
 * Compares a role's records with copies of what its client was last told and turns the differences
 * into push messages. Whatever a pass reports is written into the copies at once, so a second pass
 * without a change in between reports nothing, and the caller has to deliver what it gets. The
 * copies are clones, since values shared with the role would change along with it and never
 * differ.
 */
#include "server/client_copy.h"

#include "server/role.h"

namespace qz::server {

ClientCopy::ClientCopy(const Role& role)
    : mPlayer(role.record().clone()), mBags(role.bags().value().clone()),
      mCollection(role.collection().value().clone()) {}

ClientCopy::Messages ClientCopy::itemChanges(const Role& role) {
    Messages messages;
    addRemovals(role, messages);

    // A card's screen looks up what the card wears as soon as the card arrives.
    const Value others = Value::table();
    for (const int type : role.bags().keys())
        if (static_cast<ItemType>(type) != ItemType::Card)
            others.set(type, takeChangedItems(role, static_cast<ItemType>(type)));
    const Value cards = Value::table({{ItemType::Card, takeChangedItems(role, ItemType::Card)}});
    for (const Value& changed : {others, cards})
        if (!changed.empty())
            messages.emplace_back("SyncItemInfo", changed);

    addCollected(role, messages);
    return messages;
}

void ClientCopy::addRemovals(const Role& role, Messages& messages) {
    for (const auto& [type, knownBag] : mBags.entries()) {
        const Value bag = role.bags().value()[type];
        for (const Value& slotIndex : knownBag.keys()) {
            if (bag.has(slotIndex))
                continue;
            knownBag.erase(slotIndex);
            messages.emplace_back("RemoveItem",
                                  Value::table({{"bagType", type}, {"idx", slotIndex}}));
        }
    }
}

Value ClientCopy::takeChangedItems(const Role& role, ItemType type) {
    const Value knownBag = mBags.child(type);
    const Value changed = Value::table();
    for (const auto& [slotIndex, item] : role.bag(type).value().entries()) {
        if (item == knownBag[slotIndex])
            continue;
        // The message's clone is taken before the badge is cleared and the known copy after it. So
        // the client sees the badge, and the clearing does not count as a change in the next pass.
        changed.set(slotIndex, item.clone());
        ItemView(item).setIsNew(false); // the badge is raised once
        knownBag.set(slotIndex, item.clone());
    }
    return changed.empty() ? Value() : changed;
}

void ClientCopy::addCollected(const Role& role, Messages& messages) {
    for (const auto& [kind, owned] : role.collection().value().entries()) {
        const Value known = mCollection.child(kind);
        // Equal sizes are taken to mean equal contents, which holds as long as a collection only
        // grows.
        if (known.size() == owned.size())
            continue;
        for (const Value& typeId : owned.keys()) {
            if (known.has(typeId))
                continue;
            known.set(typeId, true);
            messages.emplace_back("SC_HasItemAdd",
                                  Value::table({{"type", kind}, {"typeId", typeId}}));
        }
    }
}

ClientCopy::Messages ClientCopy::playerChanges(const Role& role) {
    const Value update = Value::table();
    for (const auto& [field, value] : role.record().entries()) {
        // The client's tutorial engine owns `novice` once it has been synchronised.
        if (value == mPlayer[field] || field == Value(PlayerView::kNovice))
            continue;
        update.set(field, value);
        mPlayer.set(field, value.clone());
    }
    if (update.empty())
        return {};
    return {{"UpdatePlrInfo", update}};
}

// Notes a value as known to the client without making a message, so playerChanges passes over the
// field while the role holds that same value.
void ClientCopy::setField(std::string_view field, const Value& value) {
    mPlayer.set(field, value.clone());
}

// Replaces the known item with an empty table, so that the next comparison fails and the item is
// sent again in full. A slot that the client does not know is left alone: an entry for it could
// lead to a removal message for an item it never had.
void ClientCopy::spoilItem(ItemType type, int slotIndex) {
    if (mBags[type].has(slotIndex))
        mBags[type].set(slotIndex, Value::table());
}

} // namespace qz::server
