#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/records/collection.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "server/prize.h"

namespace qz::server {

class ClientCopy;
class World;

/// One player, or a bot, with all that it owns. The World owns it.
///
/// A request changes the records through their views and need not push them: sync() sends whatever
/// differs from the client's copy, and runs before every reply and at the end of every request.
/// Views are good for the current request only.
class Role {
public:
    Role(World& world, int id, Value document);
    ~Role();

    World& world() const { return mWorld; }
    int id() const { return mId; }
    bool isBot() const;
    bool online() const;

    PlayerView player() const;
    /// The table behind player().
    Value record() const;
    BagsView bags() const;
    BagView bag(ItemType type) const;
    CollectionView collection() const;
    /// A table in which an area keeps what the player record has no field for. Saved, never sent.
    Value memory(std::string_view area) const;

    /// Unix times. The role counts as online to others while leaveTime() <= loginTime().
    std::int64_t loginTime() const;
    std::int64_t leaveTime() const;

    /// Refuses the request when the slot is empty.
    ItemView item(ItemType type, int slotIndex) const;
    /// The cards in the lineup, by position.
    std::map<int, ItemView> lineup() const;

    // Gains

    /// Chips and props stack, and the two currencies' item ids add to the currencies. Returns the
    /// last item added to, which tests false for a currency.
    ItemView give(int typeId, int count = 1);
    void give(const Prize& prize);
    void addMoney(std::int64_t amount);
    void addRmb(std::int64_t amount);
    void addStamina(int amount);
    void addEnergy(int amount);
    /// Raises the player's level as far as the experience reaches.
    void addExp(int amount);

    // Costs: each refuses the request when the player falls short.

    void payMoney(std::int64_t amount);
    void payRmb(std::int64_t amount);
    void payStamina(int amount);
    void payEnergy(int amount);
    /// From a stack of chips or props.
    void payItem(int typeId, int count = 1);
    void expectLevel(int level) const;

    /// Takes an item, a whole stack, out of its bag and off its wearer. What a card wears goes back
    /// to the bags. A card in the lineup is refused.
    void remove(ItemType type, int slotIndex);
    /// Takes a skill book or equipment off the card that wears it, if any.
    void unfit(ItemType type, const ItemView& item);

    // Messages. They leave once the request has been saved; a role that is offline misses them.

    /// Sends at once, without the changes so far.
    void send(std::string_view name, const Value& payload = {});
    /// Pushes the changes so far: removed items, other items, cards, then the player's fields.
    void sync();
    /// The two halves of sync(), for a client that needs another order.
    void syncItems();
    void syncPlayer();
    /// Makes the next sync push a field or an item even if it has not changed.
    void resend(std::string_view field);
    void resend(ItemType type, int slotIndex);
    /// Keeps a field's present change from being pushed, because the client makes it too.
    void assumeKnown(std::string_view field);

    /// Recomputes what follows from other values: attributes, battle power, titles. Syncs do it.
    void refresh();

private:
    friend class World;

    ItemView addItem(int typeId);
    void pushAll(const std::vector<std::pair<std::string, Value>>& messages);

    World& mWorld;
    int mId;
    Value mDocument;
    /// Null until a client has been sent the records.
    std::unique_ptr<ClientCopy> mClientCopy;
    bool mRefreshing = false;
};

} // namespace qz::server
