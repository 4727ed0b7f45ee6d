// Who is whose slave. Every change is pushed to the owner, the slave and the slave's friends.
#pragma once

#include <optional>
#include <vector>

#include "server/role.h"

namespace qz::server::bondage {

struct Bond {
    int slaveId = 0;
    int ownerId = 0;
    /// The owner's slot; 0 when the owner is a bot, which has none.
    int slot = 0;
    /// Unix times.
    std::int64_t freeAt = 0;
    std::int64_t lootAt = 0;
    bool askedForHelp = false;
};

std::vector<Bond> all(World& world);
std::optional<Bond> ofSlave(World& world, int slaveId);
std::optional<Bond> inSlot(const Role& owner, int slot);

/// Makes or changes a bond.
void store(World& world, const Bond& bond);
void release(World& world, const Bond& bond);

/// The owner's slots that are open.
FlagMap openSlots(const Role& owner);
/// The silver that one looting of the slave brings.
int lootOf(const Role& slave);

void pushSlot(Role& owner, int slot);
/// Send the whole records.
void sendSlots(Role& owner);
void sendCaptives(Role& role);

} // namespace qz::server::bondage
