/*
 * Keeps one ledger of bonds for the whole world and tells the clients about its changes. The
 * slave's id is the key, so a role has at most one owner. store and release change the ledger
 * first; announce then reads it again to build the records it sends, so this order must stay.
 * Times are saved as points in time, but sent as seconds left.
 */
#include "server/bondage.h"

#include <algorithm>

#include "platform/clock.h"
#include "rules/records/pvp.h"
#include "server/friends.h"
#include "server/world.h"

namespace qz::server::bondage {
namespace {

constexpr int kLootPerLevel = 60;

/// By the slave's id.
Value ledger(World& world) {
    return world.shared("bonds");
}

// The slave's id is left out because it is the ledger's key; decode gets it back from there. The
// field names must stay the same in both.
Value encode(const Bond& bond) {
    return Value::table({{"owner", bond.ownerId},
                         {"slot", bond.slot},
                         {"freeAt", bond.freeAt},
                         {"lootAt", bond.lootAt},
                         {"help", bond.askedForHelp}});
}

Bond decode(int slaveId, const Value& saved) {
    return {.slaveId = slaveId,
            .ownerId = saved["owner"].asInt(),
            .slot = saved["slot"].asInt(),
            .freeAt = saved["freeAt"].asInt64(),
            .lootAt = saved["lootAt"].asInt64(),
            .askedForHelp = saved["help"].truthy()};
}

// A time that has passed gives 0, never a negative number.
int secondsUntil(std::int64_t time) {
    return std::max(Value(time - platform::clock::now()).asInt(), 0);
}

// Stays an empty table when no slave is in the slot, which is how the owner's client learns that
// one has gone.
Value slotRecord(const Role& owner, int slot) {
    const SlaveSlotView record(Value::table());
    if (const std::optional<Bond> bond = inSlot(owner, slot)) {
        const Role& slave = owner.world().role(bond->slaveId);
        record.setPlayerId(slave.id());
        record.setPlayerName(slave.player().name());
        record.setCardId(slave.player().icon());
        record.setLv(slave.player().lv());
        record.setSlaveTime(secondsUntil(bond->freeAt));
        record.setLootTime(secondsUntil(bond->lootAt));
        record.setLootMoney(lootOf(slave));
    }
    return record.value();
}

/// Empty for a role that is free.
Value captiveRecord(const Role& slave) {
    const CaptiveView record(Value::table());
    if (const std::optional<Bond> bond = ofSlave(slave.world(), slave.id())) {
        record.setPlayerName(slave.player().name());
        record.setCardId(slave.player().icon());
        record.setOwnerId(bond->ownerId);
        record.setOwnerName(slave.world().role(bond->ownerId).player().name());
        record.setFreeTime(secondsUntil(bond->freeAt));
        record.setIsHelp(bond->askedForHelp);
        record.setLootMoney(lootOf(slave));
    }
    return record.value();
}

// The role itself is included, because it needs the same news as its friends.
std::vector<int> selfAndFriends(const Role& role) {
    std::vector<int> ids = friendIds(role);
    ids.push_back(role.id());
    return ids;
}

// Expects the ledger to be changed already. After a release both records come out empty, and the
// given bond is what still tells whose slot to push.
void announce(World& world, const Bond& bond) {
    const Role& slave = world.role(bond.slaveId);
    const Value change = Value::table({{slave.id(), captiveRecord(slave)}});
    for (const int id : selfAndFriends(slave))
        world.sendToRole(id, "SC_UpdateSlaveFriendInfo", change);
    pushSlot(world.role(bond.ownerId), bond.slot);
}

} // namespace

// Returns copies, so a caller may store or release bonds while going through them.
std::vector<Bond> all(World& world) {
    std::vector<Bond> bonds;
    for (const auto& [slaveId, saved] : ledger(world).entries())
        bonds.push_back(decode(slaveId.asInt(), saved));
    return bonds;
}

std::optional<Bond> ofSlave(World& world, int slaveId) {
    const Value saved = ledger(world)[slaveId];
    // An id without an entry yields no table, and so no bond.
    return saved.isTable() ? std::optional(decode(slaveId, saved)) : std::nullopt;
}

// The ledger is keyed by slave, so finding a slot means going through all bonds. sendSlots does
// this once for each open slot.
std::optional<Bond> inSlot(const Role& owner, int slot) {
    for (const Bond& bond : all(owner.world()))
        if (bond.ownerId == owner.id() && bond.slot == slot)
            return bond;
    return std::nullopt;
}

// Replaces whatever bond this slave had before.
void store(World& world, const Bond& bond) {
    ledger(world).set(bond.slaveId, encode(bond));
    announce(world, bond);
}

// The owner and slot of the given bond decide which slot is pushed, so it should be the bond as it
// was stored.
void release(World& world, const Bond& bond) {
    ledger(world).erase(bond.slaveId);
    announce(world, bond);
}

FlagMap openSlots(const Role& owner) {
    return FlagMap(owner.memory("slaves").child("slots"));
}

// A slave of level 20 brings 60 * 20 = 1200 silver. The level is the present one, not that of the
// day of capture.
int lootOf(const Role& slave) {
    return kLootPerLevel * slave.player().lv();
}

void pushSlot(Role& owner, int slot) {
    if (owner.online())
        owner.send("SC_UpdateSlaveInfo", Value::table({{slot, slotRecord(owner, slot)}}));
}

// Open slots without a slave are sent too, as empty records, so the client sees which slots it
// has.
void sendSlots(Role& owner) {
    const Value slots = Value::table();
    for (const int slot : openSlots(owner).keys())
        slots.set(slot, slotRecord(owner, slot));
    owner.send("SC_SycnSlaveInfo", slots);
}

void sendCaptives(Role& role) {
    const Value records = Value::table();
    // Roles that are free are left out here, whereas announce sends an empty record for one that
    // has just been freed.
    for (const int id : selfAndFriends(role))
        if (ofSlave(role.world(), id))
            records.set(id, captiveRecord(role.world().role(id)));
    role.send("SC_SlaveFriendInfo", records);
}

} // namespace qz::server::bondage
