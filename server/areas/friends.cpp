// Friends, friend requests, finding players, the gift of a summon, and the cards that friends lend.
#include "server/friends.h"

#include <algorithm>

#include "consts/game_set.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rules/global.h"
#include "rules/records/reinforcement.h"
#include "rules/records/social.h"
#include "server/area.h"
#include "server/world.h"

namespace qz::server {
namespace {

// Keeps each role's friends and pending requests in that role's own "friends" memory and pushes
// changes to the clients they concern. A friendship is stored twice, once with either role, and
// befriend and removeFriend write both halves together; a request is stored once, with the role
// that was asked. An invitation to a player goes through addRequest and waits for agree or
// decline, while an invited bot becomes a friend at once. The request handlers check for room
// before they call befriend, which checks none itself. Gifts and lent cards build on the same
// friend list.
constexpr int kVeteranGifts = 3;
constexpr int kVeteranFriends = 4;

// The map is a handle on the role's memory, so a set or erase on the returned temporary changes
// the stored friends, even through a const role.
FlagMap friendsOf(const Role& role) {
    return FlagMap(role.memory("friends").child("ids"));
}

/// When each asker asked.
WideNumberMap requestsTo(const Role& role) {
    return WideNumberMap(role.memory("friends").child("requests"));
}

int expansions(const Role& role) {
    return role.memory("friends")["expansions"].asInt();
}

// Adds the places of each bought row of AddFriend, counted from 1, to the basic number. Two
// expansions give NormalFriendNum plus the `num` of rows 1 and 2; none gives NormalFriendNum
// alone.
int capacity(const Role& role) {
    int places = GameSet.NormalFriendNum;
    for (int expansion = 1; expansion <= expansions(role); ++expansion)
        places += global::AddFriend.at(expansion).num;
    return places;
}

// Strictly less, so that one more friend still fits: if the capacity were 20, a role with 19
// friends would pass and one with 20 would be refused.
void expectRoom(const Role& role) {
    expect(friendsOf(role).size() < capacity(role), "FriendFull");
}

PlayerSummaryView summaryOf(const Role& role) {
    const PlayerSummaryView summary(Value::table());
    summary.setPlayerId(role.id());
    summary.setPlayerName(role.player().name());
    summary.setPlayerLv(role.player().lv());
    summary.setVip(role.player().vip());
    summary.setCardId(role.player().icon());
    summary.setLoginTime(role.loginTime());
    summary.setLeaveTime(role.leaveTime());
    return summary;
}

// The request must be stored with the asked role while this runs, because its time is read from
// there.
Value requestRecord(const Role& asker, const Role& asked) {
    const PlayerSummaryView record = summaryOf(asker);
    record.erase(PlayerSummaryView::kLoginTime);
    record.erase(PlayerSummaryView::kLeaveTime);
    record.setTime(requestsTo(asked).get(asker.id()));
    return record.value();
}

void pushFriend(Role& to, FriendType change, const Role& other) {
    to.send("SyncFriendOp", Value::table({{change, summaryOf(other).value()}}));
}

void addRequest(const Role& asker, Role& asked) {
    // A repeated invitation keeps the time of the first one and sends nothing.
    if (requestsTo(asked).has(asker.id()))
        return;
    // Stored before the push, since requestRecord reads the time back from the map.
    requestsTo(asked).set(asker.id(), platform::clock::now());
    asked.send("SyncFriendQuestOp", Value::table({{FriendType::Add, requestRecord(asker, asked)}}));
}

// Does nothing when there is no such request, so befriend can call it for both directions without
// knowing who invited whom.
void dropRequest(const Role& asker, Role& asked) {
    if (!requestsTo(asked).has(asker.id()))
        return;
    // Sent before the erase, because the record still needs the stored time.
    asked.send("SyncFriendQuestOp", Value::table({{FriendType::Del, requestRecord(asker, asked)}}));
    requestsTo(asked).erase(asker.id());
}

void sendFriends(Role& role) {
    const FriendListView list(Value::table());
    list.setMax(capacity(role));
    list.setTimes(expansions(role));
    const Value info = list.info().ensure();
    for (const int id : friendIds(role))
        info.append(summaryOf(role.world().role(id)).value());
    role.send("QuestFriendsRet", list.value());
}

void sendRequests(Role& role) {
    const Value list = Value::table();
    for (const int id : requestsTo(role).keys())
        list.append(requestRecord(role.world().role(id), role));
    role.send("QuestFriendsQuestRet", list);
}

Role& namedPlayer(Request& request) {
    Role* found = request.role.world().findRole(request.text("name"));
    expect(found != nullptr, "PlayerNotFound");
    expect(found != &request.role, "FriendSelf");
    return *found;
}

// Guards agree and decline: the id that the client sends must be among the role's own pending
// requests, so nobody can be accepted who has not asked.
Role& asker(Request& request) {
    const int id = request.number("playerId");
    expect(requestsTo(request.role).has(id));
    return request.role.world().role(id);
}

/// Up to `count` strangers, drawn at random: players before bots.
std::vector<int> drawStrangers(const Role& role, int count) {
    std::vector<int> drawn;
    // Each pool is a copy, so ids can be struck from it. Bots fill what the players leave open:
    // for a count of 5 and three eligible players, all three are drawn first and then two bots.
    for (std::vector<int> pool : {role.world().playerIds(), role.world().botIds()}) {
        std::erase_if(pool, [&](int id) {
            return id == role.id() || areFriends(role, id) || requestsTo(role).has(id);
        });
        while (!pool.empty() && std::ssize(drawn) < count) {
            const auto chosen = pool.begin() + platform::random::between(0, std::ssize(pool) - 1);
            drawn.push_back(*chosen);
            // Taking out the drawn id prevents duplicates and ends the loop when the pool runs
            // dry, so the result can be shorter than `count`.
            pool.erase(chosen);
        }
    }
    return drawn;
}

void findByName(Request& request) {
    request.refuseInReply();
    request.replyOk("QuestPlayerRet",
                    Value::table({{"info", summaryOf(namedPlayer(request)).value()}}));
}

void findByShaking(Request& request) {
    const Value found = Value::table();
    for (const int id : drawStrangers(request.role, GameSet.RockFriendNum))
        found.append(summaryOf(request.role.world().role(id)).value());
    request.reply("SC_RockFriendRet", found);
}

void invite(Request& request) {
    request.refuseInReply();
    Role& invited = namedPlayer(request);
    expect(!areFriends(request.role, invited.id()), "FriendAlready");
    expectRoom(request.role);
    request.replyOk("AddFriendRet");
    // A bot accepts at once, and its own capacity is not checked; a player gets a request and
    // answers it through agree or decline.
    if (invited.isBot())
        befriend(request.role, invited);
    else
        addRequest(request.role, invited);
}

// Room is checked at this point for both sides, because either list may have filled up since the
// request was made; a bot's list is exempt. The answered request is removed inside befriend.
void agree(Request& request) {
    Role& other = asker(request);
    expectRoom(request.role);
    if (!other.isBot())
        expect(friendsOf(other).size() < capacity(other), "FriendOtherFull");
    befriend(request.role, other);
}

void decline(Request& request) {
    dropRequest(asker(request), request.role);
}

// Both halves must go together, or areFriends would answer differently depending on which of the
// two roles is asked.
void removeFriend(Request& request) {
    Role& role = request.role;
    Role& other = role.world().role(request.number("playerId"));
    expect(areFriends(role, other.id()));
    friendsOf(role).erase(other.id());
    friendsOf(other).erase(role.id());
    pushFriend(role, FriendType::Del, other);
    pushFriend(other, FriendType::Del, role);
    other.send("DeleteFriendRet",
               Value::table({{"playerId", role.id()}, {"playerName", role.player().name()}}));
}

void expand(Request& request) {
    Role& role = request.role;
    request.refuseInReply();
    // The row after the last one bought sets the price: from 0 expansions, row 1 is paid for and
    // the reply carries `times` 1.
    const int times = expansions(role) + 1;
    expect(times <= global::AddFriend.last(), "LimitReached");
    role.payRmb(global::AddFriend.at(times).rmb);
    // Stored before the reply is built, so that capacity already counts the new places in `max`.
    role.memory("friends").set("expansions", times);
    request.replyOk("AddFriendNumRet", Value::table({{"max", capacity(role)}, {"times", times}}));
}

// A gift to a player moves two tallies: the giver's giveTimes falls by one and the friend's
// friendTimes rises by one, with FriendTimes as its ceiling. A gift to a bot lowers giveTimes too.
// With 3 left, the reply says 2.
void giveSummon(Request& request) {
    const PlayerView giver = request.role.player();
    request.refuseInReply();
    const int id = request.number("id");
    expect(areFriends(request.role, id));
    expect(giver.giveTimes() > 0, "LimitReached");
    giver.setGiveTimes(giver.giveTimes() - 1);

    // A bot never summons, so it would soon be unable to take any more.
    if (const Role& other = request.role.world().role(id); !other.isBot()) {
        const SummonInfoView tavern = other.player().summonInfo();
        expect(tavern.friendTimes() < GameSet.SummonCard.FriendTimes, "FriendGiftsFull");
        tavern.setFriendTimes(tavern.friendTimes() + 1);
    }
    request.replyOk("SC_GiveSummonTimesRet", Value::table({{"giveTimes", giver.giveTimes()}}));
}

/// Each friend lends the strongest card of the lineup; a friend without one lends nothing.
void offerReinforcements(Request& request) {
    const Value offers = Value::table();
    for (const int id : friendIds(request.role)) {
        const Role& lender = request.role.world().role(id);
        // Held in a local because `strongest` is an iterator into it and is read further down.
        const auto lineup = lender.lineup();
        // Among equals the first wins: for fights of 300, 500 and 500, the second entry is lent.
        const auto strongest = std::ranges::max_element(
            lineup, {}, [](const auto& entry) { return entry.second.fight(); });
        if (strongest == lineup.end())
            continue;
        const ItemView& card = strongest->second;
        const ReinforcementView offer(Value::table());
        offer.setTypeId(card.typeId());
        offer.setLv(card.lv());
        offer.setFight(card.fight());
        offer.setSpeed(card.speed());
        offer.setPlayerName(lender.player().name());
        offer.setPlayerLv(lender.player().lv());
        offers.append(offer.value());
    }
    request.reply("SyncHelpCard", offers);
}

/// Each day a bot asks to be friends, unless somebody is waiting already.
void beginDay(Role& role) {
    if (!requestsTo(role).empty())
        return;
    const std::vector<int> bots = role.world().botIds();
    const int id = bots.at(platform::random::between(0, std::ssize(bots) - 1));
    // If the drawn bot is a friend already, no other is tried and the day brings no request.
    if (!areFriends(role, id))
        addRequest(role.world().role(id), role);
}

// Bots 0, 5, 10 and 15 become friends, and bots 2 and 3 are left waiting with a request, so the
// two groups do not overlap. The list must hold at least 16 bots, or `at` throws.
void furnishVeteran(Role& role) {
    role.player().setGiveTimes(kVeteranGifts);
    const std::vector<int> bots = role.world().botIds();
    for (const int id : requestsTo(role).keys())
        requestsTo(role).erase(id);
    for (int index = 0; index < kVeteranFriends; ++index)
        befriend(role, role.world().role(bots.at(index * 5)));
    for (const int id : {bots.at(2), bots.at(3)})
        addRequest(role.world().role(id), role);
}

// Friends who are offline are skipped here; sendFriends gives them a current summary at their own
// login.
void greet(Role& role) {
    sendFriends(role);
    sendRequests(role);
    for (const int id : friendIds(role))
        if (role.world().isOnline(id))
            pushFriend(role.world().role(id), FriendType::Update, role);
}

// Handlers that call refuseInReply are listed together with the name of their reply, which must
// match the name they pass to replyOk.
const AreaRegistration area({
    .name = "friends",
    .requests = {{"QuestFriends", [](Request& request) { sendFriends(request.role); }},
                 {"QuestFriendsQuest", [](Request& request) { sendRequests(request.role); }},
                 {"QuestPlayer", {findByName, "QuestPlayerRet"}},
                 {"CS_RockFriend", findByShaking},
                 {"AddFriend", {invite, "AddFriendRet"}},
                 {"AddFriendAgree", agree},
                 {"AddFriendRefuse", decline},
                 {"DeleteFriend", removeFriend},
                 {"AddFriendNum", {expand, "AddFriendNumRet"}},
                 {"CS_GiveSummonTimes", {giveSummon, "SC_GiveSummonTimesRet"}},
                 {"QuestHelpCard", offerReinforcements}},
    .onVeteran = furnishVeteran,
    .onNewDay = beginDay,
    .onLogin = greet,
});

} // namespace

std::vector<int> friendIds(const Role& role) {
    return friendsOf(role).keys();
}

// Reads one half of the friendship, which is enough as long as both halves are written together.
bool areFriends(const Role& role, int otherId) {
    return friendsOf(role).get(otherId);
}

void befriend(Role& one, Role& other) {
    if (areFriends(one, other.id()))
        return;
    // Runs once for each side, with the roles swapped. A request is dropped in either direction,
    // so two players who invited each other are left with none pending.
    for (const auto& [role, newFriend] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        dropRequest(*newFriend, *role);
        friendsOf(*role).set(newFriend->id());
        pushFriend(*role, FriendType::Add, *newFriend);
    }
}

} // namespace qz::server
