/*
 * Connects the arena and conquer views to their records in the data store. Getters wrap what the
 * store holds under a key, and the setters replace that whole record.
 */
#include "rules/records/pvp.h"

#include "base/data_mgr.h"
#include "rules/records/player.h"

namespace qz {
namespace {

constexpr const char* kOutcome = "athletics_isWin";
constexpr const char* kRanking = "rank_infor";
constexpr const char* kSlaveSlots = "slave_infor";

} // namespace

// Copies the fields into a new table, so later changes to the player do not reach the entry. The
// rank stays unset.
RivalView RivalView::of(const PlayerView& who) {
    const RivalView entry(Value::table());
    entry.setPlayerId(who.id());
    entry.setPlayerName(who.name());
    entry.setCardId(who.icon());
    entry.setLv(who.lv());
    entry.setFight(who.fight());
    return entry;
}

ArenaView arena() {
    return ArenaView(data_mgr::get("athletics_infor"));
}

ArenaOutcomeView arenaOutcome() {
    return ArenaOutcomeView(data_mgr::get(kOutcome));
}

void setArenaOutcome(const Value& outcome) {
    data_mgr::set(kOutcome, outcome);
}

Rivals ranking() {
    return Rivals(data_mgr::get(kRanking));
}

void setRanking(const Value& list) {
    // Anything but a table is stored as nil, which ranking() then shows as an empty view.
    data_mgr::set(kRanking, list.isTable() ? list : Value());
}

RecordMap<SlaveSlotView> slaveSlots() {
    return RecordMap<SlaveSlotView>(data_mgr::get(kSlaveSlots));
}

void setSlaveSlots(const Value& slots) {
    data_mgr::set(kSlaveSlots, slots.isTable() ? slots : Value());
}

RecordMap<CaptiveView> captives() {
    return RecordMap<CaptiveView>(data_mgr::get("slave_friend_infor"));
}

// Searches the list in order and returns the first match, or a default view without a record.
CaptiveView findCaptive(std::int64_t playerId) {
    for (const CaptiveView& captive : captives().all())
        if (captive.playerId() == playerId)
            return captive;
    return {};
}

} // namespace qz
