#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "consts/egame.h"
#include "core/value.h"

namespace qz::server {

class Role;

/// What a role's client has been told of its records, from which follows what must be pushed.
class ClientCopy {
public:
    using Messages = std::vector<std::pair<std::string, Value>>;

    /// The copy of a client that knows the role as it is now.
    explicit ClientCopy(const Role& role);

    /// The messages that bring the client up to date. They count as delivered.
    Messages itemChanges(const Role& role);
    Messages playerChanges(const Role& role);

    void setField(std::string_view field, const Value& value);
    void spoilItem(ItemType type, int slotIndex);

private:
    void addRemovals(const Role& role, Messages& messages);
    Value takeChangedItems(const Role& role, ItemType type);
    void addCollected(const Role& role, Messages& messages);

    Value mPlayer;
    Value mBags;
    Value mCollection;
};

} // namespace qz::server
