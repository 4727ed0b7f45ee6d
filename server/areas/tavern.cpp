// The tavern. Each face offers a hero of its quality; a lock keeps that hero until it is won.
#include "rules/tavern.h"

#include "base/time_mgr.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "server/area.h"
#include "settings/shop_tables.h"

namespace qz::server {
namespace {

using tavern::Face;
using tavern::kFaces;

constexpr auto kRules = GameSet.SummonCard;

/// One of the keys, as likely as its weight.
int drawByWeight(const std::map<int, int>& weights) {
    int total = 0;
    for (const auto& [key, weight] : weights)
        total += weight;
    int left = platform::random::between(1, total);
    for (const auto& [key, weight] : weights)
        if ((left -= weight) <= 0)
            return key;
    refuse(eopr::Error);
}

/// Puts a hero on the face who is on none now.
int deal(const Role& role, const Face& face) {
    const NumberMap cards = role.player().summonInfo().cards();
    std::map<int, int> weights;
    for (const auto& [id, guest] : settings::SummonCard)
        if (toInt(guest.quality) == face.quality)
            weights[id] = guest.summon;
    for (const Face& any : kFaces)
        weights.erase(cards.get(any.name));
    cards.set(face.name, drawByWeight(weights));
    return cards.get(face.name);
}

void dealUnlocked(const Role& role) {
    for (const Face& face : kFaces)
        if (!role.player().summonInfo().locks().get(face.name))
            deal(role, face);
}

/// Every few hours there is a new offer, and the free summons are back.
void renew(Role& role, std::int64_t) {
    const std::int64_t period = (platform::clock::now() + time_mgr::kZoneOffset) /
                                (kRules.FreeRefueshTime * time_mgr::kHour);
    if (role.isBot() || role.memory("tavern")["period"].asInt64() == period)
        return;
    role.memory("tavern").set("period", period);
    role.player().summonInfo().setGetTimes(0);
    dealUnlocked(role);
}

void paySummon(Role& role) {
    const SummonInfoView info = role.player().summonInfo();
    if (info.getTimes() < kRules.FreeTimes)
        info.setGetTimes(info.getTimes() + 1);
    else if (info.friendTimes() > 0)
        info.setFriendTimes(info.friendTimes() - 1);
    else
        role.payRmb(kRules.GotPrise);
}

void countSummon(const Role& role) {
    const int summons = role.memory("tavern")["summons"].asInt() + 1;
    role.memory("tavern").set("summons", summons);
    if (summons % kRules.FriendTimes == 0)
        role.player().setGiveTimes(role.player().giveTimes() + 1);
}

void summonOrRefresh(Request& request) {
    Role& role = request.role;
    if (request.payload["refresh"].truthy()) {
        role.payRmb(kRules.RefreshPrise);
        dealUnlocked(role);
        // The tavern redraws the balance with the offer, even when all faces are locked.
        role.resend(PlayerView::kSummonInfo);
        return;
    }

    // The client must know the offer that the hero is drawn from, which may be new this second.
    role.sync();
    paySummon(role);
    const SummonInfoView info = role.player().summonInfo();
    std::map<int, int> weights;
    for (int order = 0; order < std::ssize(kFaces); ++order)
        weights[order] = settings::SummonCard.at(info.cards().get(kFaces[order].name)).get;
    const Face& face = kFaces.at(drawByWeight(weights));
    const int won = info.cards().get(face.name);
    info.locks().erase(face.name);

    // Ahead of the new offer, since the roulette looks for the hero on the old one.
    role.send("SC_SummonCardRet",
              Value::table({{"got_card", won}, {"new_card", deal(role, face)}}));
    role.give(won);
    countSummon(role);
}

const Face& namedFace(Request& request) {
    const std::string name = request.text("name");
    request.refuseInReply(Value::table({{"name", name}}));
    const Face* face = tavern::findFace(name);
    expect(face != nullptr);
    return *face;
}

void lock(Request& request) {
    const Face& face = namedFace(request);
    const FlagMap locks = request.role.player().summonInfo().locks();
    expect(!locks.get(face.name));
    request.role.payRmb(face.lockPrice);
    locks.set(face.name);
    request.replyOk("SC_SummonLockRet", Value::table({{"name", face.name}}));
}

void unlock(Request& request) {
    const Face& face = namedFace(request);
    request.role.player().summonInfo().locks().erase(face.name);
    request.replyOk("SC_SummonUnLockRet", Value::table({{"name", face.name}}));
}

const AreaRegistration area({.name = "tavern",
                             .requests = {{"CS_SummonCard", summonOrRefresh},
                                          {"CS_SummonLock", {lock, "SC_SummonLockRet"}},
                                          {"CS_SummonUnLock", {unlock, "SC_SummonUnLockRet"}}},
                             .onCreate = [](Role& role) { renew(role, 0); },
                             .onTime = renew});

} // namespace
} // namespace qz::server
