/*
 * Answers each question afresh from the signed-in player's record and keeps no state of its own.
 * canLootSlave and slaveCount share slaves(), which first drops the empty slots; the others read
 * the player view directly, and hasSignedToday looks up the local clock's day of the month.
 */
#include "rules/daily_chances.h"

#include <algorithm>

#include "consts/game_set.h"
#include "platform/clock.h"
#include "rules/money_tree.h"
#include "rules/records/player.h"
#include "rules/records/pvp.h"

namespace qz::daily_chances {
namespace {

std::vector<SlaveSlotView> slaves() {
    std::vector<SlaveSlotView> slots = slaveSlots().all();
    std::erase_if(slots, [](const SlaveSlotView& slot) { return !slot.isOccupied(); });
    return slots;
}

} // namespace

bool canShakeMoneyTree() {
    const PlayerView me = player();
    if (!me.reaches(GameSet.ActivePlayerLv.LuckyCharm))
        return false;
    // A record that lacks either field means no chance, rather than a comparison with a default
    // value.
    if (!me.has(PlayerView::kVip) || !me.has(PlayerView::kGoodMoneyTimes))
        return false;
    return money_tree::usesAllowed(me.vip()) > me.goodMoneyTimes();
}

bool canSummonForFree() {
    const SummonInfoView summons = player().summonInfo();
    return summons.getTimes() < GameSet.SummonCard.FreeTimes || summons.friendTimes() > 0;
}

bool hasSignedToday() {
    return player().signInfo().signDay().get(platform::clock::localTime().day);
}

bool canLootSlave() {
    return std::ranges::any_of(slaves(),
                               [](const SlaveSlotView& slave) { return slave.canBeLooted(); });
}

int slaveCount() {
    return static_cast<int>(slaves().size());
}

} // namespace qz::daily_chances
