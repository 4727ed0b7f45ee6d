// Training turns a card's potential points into attributes: proposed first, then accepted.
#include <algorithm>
#include <array>

#include "consts/game_set.h"
#include "platform/random.h"
#include "rules/growth.h"
#include "server/area.h"
#include "settings/growth_tables.h"

namespace qz::server {
namespace {

using platform::random::between;

/// Attack, defence and hit points.
using Stats = std::array<int, 3>;

/// The most trained points that a common training moves from one stat to the others.
constexpr int kMostShifted = 2;

// The order of attack, defence and hit points must match the weights in rollChanges and the fields
// in propose and accept.
Stats trainedStats(const ItemView& card) {
    return {card.attkTrain(), card.defTrain(), card.hpTrain()};
}

/// Keeps the sum of the trained and the potential points.
void setTrainedStats(const ItemView& card, const Stats& trained) {
    // The total has to be taken before the setters change the trained points. With 10 potential
    // and 5 trained, training up to 8 leaves 15 - 8 = 7 potential.
    const int points = card.hidePoint() + growth::trainedPoints(card);
    card.setAttkTrain(trained[0]);
    card.setDefTrain(trained[1]);
    card.setHpTrain(trained[2]);
    card.setHidePoint(points - growth::trainedPoints(card));
}

// Draws an index in proportion to its weight. With weights 3, 2 and 5, a roll of 4 passes the
// first, becomes 1 and stops at index 1. The weights must add up to at least 1.
std::size_t drawStat(const Stats& weights) {
    int roll = between(1, weights[0] + weights[1] + weights[2]);
    std::size_t stat = 0;
    // What is left after the first two belongs to the last stat, so it needs no comparison. A stat
    // of weight 0 is never drawn, since the roll stays above 0.
    while (stat + 1 < weights.size() && roll > weights[stat])
        roll -= weights[stat++];
    return stat;
}

Stats rollChanges(const ItemView& card, const settings::Training& training, bool mayLose) {
    // Training without a range is worth exactly one point.
    const settings::PointRange range = training.point.value_or(settings::PointRange{1, 1});
    // The gain is paid from the potential, so it can't exceed what the card has left.
    int points = std::min(between(range.low, range.high), card.hidePoint());
    Stats weights{training.attk, training.defense, training.hp};
    Stats changes{};
    if (mayLose) {
        const std::size_t loser = drawStat(weights);
        // A stat can't lose more points than were trained into it.
        const int lost = std::min(between(0, kMostShifted), trainedStats(card)[loser]);
        changes[loser] = -lost;
        // Lost points are handed out again with the new ones. If 3 points are rolled and attack
        // loses 2, then 5 go to the others, and the sum still rises by 3.
        points += lost;
        // The stat that lost points takes no part in the draw, or they could flow straight back.
        if (lost > 0)
            weights[loser] = 0;
    }
    for (; points > 0; --points)
        ++changes[drawStat(weights)];
    return changes;
}

/// The one proposal that the role may still accept; empty when there is none.
Value heldProposal(const Role& role) {
    return role.memory("training").child("proposal");
}

Value propose(Role& role, const ItemView& card, bool useRmb) {
    const settings::CardDevelopRow& row = settings::CardDevelop.at(card.typeId());
    // Checked before anything is paid.
    expect(card.hidePoint() > 0, "NotEnoughPotential");
    role.payItem(row.itemId);
    if (useRmb)
        role.payRmb(row.vip.money);
    else
        role.payMoney(row.ds.money);

    // Only the common training may take points away; the one paid with rmb only adds.
    const Stats changes = rollChanges(card, useRmb ? row.vip : row.ds, !useRmb);
    const Value proposal = Value::table(
        {{"idx", card.slotIndex()}, {"atk", changes[0]}, {"def", changes[1]}, {"hp", changes[2]}});
    // The clone keeps the saved proposal apart from the returned one, to which develop still adds
    // the preview flag.
    role.memory("training").set("proposal", proposal.clone());
    return proposal;
}

Value accept(const Role& role, const ItemView& card) {
    // Cloned because the saved proposal is cleared before its numbers are used.
    const Value proposal = heldProposal(role).clone();
    // A proposal counts only for the card it was made for.
    expect(proposal["idx"].asInt() == card.slotIndex());
    // Clearing it first means that one payment can be accepted once.
    heldProposal(role).clear();
    setTrainedStats(card, {card.attkTrain() + proposal["atk"].asInt(),
                           card.defTrain() + proposal["def"].asInt(),
                           card.hpTrain() + proposal["hp"].asInt()});
    return proposal;
}

void develop(Request& request) {
    const ItemView card = request.role.item(ItemType::Card, request.number("idx"));
    // Read only for its bounds: a request trains once at a time.
    request.number("times", 1, 1);
    const bool preview = request.payload["preview"].truthy();
    const Value reply = preview ? propose(request.role, card, request.payload["useRmb"].truthy())
                                : accept(request.role, card);
    reply.set("preview", preview);
    request.reply("CardDevelopRet", reply);
}

void washPoints(Request& request) {
    const ItemView card = request.role.item(ItemType::Card, request.number("idx"));
    // Taken before the reset, because the reply tells how many points came back.
    const int points = growth::trainedPoints(card);
    expect(points > 0, "ConditionNotMet");
    request.role.payRmb(GameSet.CarWashPointSpend);
    // Empty stats are three zeros, so setTrainedStats turns all the trained points back into
    // potential.
    setTrainedStats(card, {});
    heldProposal(request.role).clear(); // it may take points that are gone now
    request.reply("SC_CardWashPointRet",
                  Value::table({{"count", points}, {"id", card.slotIndex()}}));
}

const AreaRegistration area(
    {.name = "training", .requests = {{"CardDevelop", develop}, {"CS_CardWashPoint", washPoints}}});

} // namespace
} // namespace qz::server
