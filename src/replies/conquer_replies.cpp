// Conquer: the player's slaves, and the captives among the player and the friends.

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "rules/records/player.h"
#include "screens/activities/ui_active.h"
#include "screens/pvp/ui_conquer.h"
#include "screens/pvp/ui_conquer_rescue.h"

namespace qz::netclient {
namespace {

// The list is rebuilt when it is on the screen; otherwise the changed records simply wait.
void redrawRescueList() {
    if (layout_mgr::state() == "conquer_rescue")
        layout_mgr::get<CUiConquerRescue>().onRescueInit();
}

// With a refusal there is no rival to show, so the page goes back to its initial view.
void onGetSlaveRet(const Value& msg) {
    if (accepted(msg))
        ui_conquer::page().onQuestMatchPlayer(RivalView(msg));
    else
        ui_conquer::page().onConquerInit();
}

// Merges: slots that the message does not name keep their records. The page is redrawn if Conquer
// is the activity chosen in the hub.
void onUpdateSlaveInfo(const Value& msg) {
    for (const auto& [slot, record] : msg.entries())
        slaveSlots().value().set(slot, record);
    if (layout_mgr::get<CUiActive>().onGetChoose() == ActiveType::Conquer)
        ui_conquer::page().onByconquerInit();
}

void onLootMoneyRet(const Value& msg) {
    if (!accepted(msg))
        return;
    prompt::show(format("获得%d银币", msg["lootMoney"].asInt64()));
    layout_mgr::get<CUiActive>().updataActive();
}

/// An empty record takes the player off the list.
void storeCaptive(int playerId, const CaptiveView& record) {
    // Positions count from 1, and the search ends at the player's record or at the first free
    // position. With players 7 and 9 listed, 9 gives 2 and 12 gives 3, so a new record lands at
    // the end. The list must therefore have no gaps.
    const Value list = captives().value();
    int position = 1;
    while (list.has(position) && captives().at(position).playerId() != playerId)
        ++position;

    // The message has the player's id as the key, not necessarily in the record, so it is written
    // into the record, where the search above looks for it.
    if (!record.empty()) {
        record.setPlayerId(playerId);
        // Replaces the player's record, or appends it when the search ran off the end.
        list.set(position, record.value());
    } else if (list.has(position)) {
        // An empty record for a player who is not listed changes nothing.
        list.removeAt(position);
    }
}

void onUpdateSlaveFriendInfo(const Value& msg) {
    for (const auto& [playerId, record] : RecordMap<CaptiveView>(msg).entries())
        storeCaptive(playerId, record);
    redrawRescueList();
}

/// The whole list anew: every record is listed, an empty one too.
void onSlaveFriendInfo(const Value& msg) {
    // Without this, players missing from the new message would stay listed.
    captives().clear();
    for (const auto& [playerId, record] : RecordMap<CaptiveView>(msg).entries()) {
        record.setPlayerId(playerId);
        captives().ensure().append(record.value());
    }
    redrawRescueList();
}

void onSlaveHelpRet(const Value& msg) {
    if (!accepted(msg))
        return;
    // The player may not be among the captives; then no record is marked, and the list is redrawn
    // all the same.
    if (const CaptiveView me = findCaptive(player().id()))
        me.setIsHelp(true);
    redrawRescueList();
}

// The message goes straight to setSlaveSlots, and no page is redrawn from here, unlike in
// onUpdateSlaveInfo.
constexpr auto onSycnSlaveInfo = setSlaveSlots;
// Replies that carry nothing but their result.
constexpr auto onOpenSlaveSlotRet = onOpResult;
constexpr auto onSlaveFightRet = onOpResult;
constexpr auto onSlaveFreeRet = onOpResult;
constexpr auto onSlaveResistRet = onOpResult;
constexpr auto onSlaveHelpFightRet = onOpResult;

const Replies kReplies{
    {"SC_GetSlaveRet", onGetSlaveRet},
    {"SC_SycnSlaveInfo", onSycnSlaveInfo},
    {"SC_UpdateSlaveInfo", onUpdateSlaveInfo},
    {"SC_LootMoneyRet", onLootMoneyRet},
    {"SC_SlaveFriendInfo", onSlaveFriendInfo},
    {"SC_UpdateSlaveFriendInfo", onUpdateSlaveFriendInfo},
    {"SC_SlaveHelpRet", onSlaveHelpRet},
    {"SC_OpenSlaveSlotRet", onOpenSlaveSlotRet},
    {"SC_SlaveFightRet", onSlaveFightRet},
    {"SC_SlaveFreeRet", onSlaveFreeRet},
    {"SC_SlaveResistRet", onSlaveResistRet},
    {"SC_SlaveHelpFightRet", onSlaveHelpFightRet},
};

} // namespace
} // namespace qz::netclient
