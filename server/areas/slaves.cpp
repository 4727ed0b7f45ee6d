// Conquer: taking slaves and looting them, revolts and rescues.
#include <algorithm>

#include "base/time_mgr.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rules/global.h"
#include "rules/records/pvp.h"
#include "server/arena.h"
#include "server/battles.h"
#include "server/bondage.h"
#include "server/friends.h"
#include "server/mail.h"
#include "server/world.h"
#include "settings/item_tables.h"
#include "settings/system_tables.h"

namespace qz::server {
namespace {

using bondage::Bond;

// Bonds tie a slave to an owner's slot for a limited time, and everything here creates, changes or
// ends them. A player draws an opponent, then fights the one remembered, and a win stores a bond
// in an empty slot. The owner may loot or free the slave; the slave may revolt, and a friend may
// fight the owner. Bots take captives too, through the daily hook and the veteran hook, and the
// time hook releases bonds that have run out. All fights go through battle, which takes the energy
// and sends the report.
constexpr std::int64_t kSlaveTime = 8 * time_mgr::kHour;
constexpr std::int64_t kLootInterval = time_mgr::kHour;
constexpr int kBookChance = 30;
/// An opponent is one of the few strongest who have at most this share of the player's power.
constexpr double kOpponentPower = 0.9;
constexpr int kOpponentChoices = 6;

// Raids draw from bots alone, so no real player becomes an owner without having fought.
enum class Among { Bots, Everybody };

/// The id of the opponent who was drawn last, under "opponent".
NumberMap memoryOf(const Role& role) {
    return NumberMap(role.memory("slaves"));
}

// The list must have at least one entry, since an empty one has no valid index.
template <class Entry>
Entry anyOf(const std::vector<Entry>& entries) {
    return entries.at(platform::random::between(0, static_cast<int>(entries.size()) - 1));
}

/// The free roles with their power, the strongest first.
std::vector<std::pair<double, int>> freeRoles(const Role& role, Among among) {
    World& world = role.world();
    std::vector<std::pair<double, int>> found;
    for (const auto& [id, bot] : settings::MatchRobot)
        found.emplace_back(bot.fight, id);
    // Players count only from the level at which slaves are allowed and with a lineup to fight
    // against; bots come straight from their table.
    if (among == Among::Everybody)
        for (const int id : world.playerIds())
            if (const PlayerView other = world.role(id).player();
                other.lv() >= global::Slave.LimitLv && !other.lineupInfo().empty())
                found.emplace_back(other.fight(), id);

    // Left out are the role itself, everybody who is a slave already, and the role's own owner,
    // against whom it has to revolt instead.
    const std::optional<Bond> own = bondage::ofSlave(world, role.id());
    std::erase_if(found, [&](const auto& entry) {
        const int id = entry.second;
        return id == role.id() || bondage::ofSlave(world, id) || (own && own->ownerId == id);
    });
    // The pairs compare by power first, so findOpponent can treat a position in this list as a
    // rank.
    std::ranges::sort(found, std::greater());
    return found;
}

/// Somebody whom the role has a fair chance to beat, or else one of the weakest.
Role* findOpponent(const Role& role, Among among) {
    const auto ranked = freeRoles(role, among);
    if (ranked.empty())
        return nullptr;
    const int count = static_cast<int>(ranked.size());
    // As the list is sorted, the number of too strong roles is also the index of the first
    // suitable one. For a power of 1000 and a list of 1200, 950, 880, 700 and 500, two exceed 900,
    // and the draw is among indexes 2 to 4.
    const auto tooStrong = std::ranges::count_if(ranked, [&](const auto& entry) {
        return entry.first > kOpponentPower * role.player().fight();
    });
    // If all are too strong, this stays on the last entry, the weakest, and the range below
    // shrinks to that one.
    const int first = std::min(static_cast<int>(tooStrong), count - 1);
    const int last = std::min(first + kOpponentChoices, count) - 1;
    return &role.world().role(ranked.at(platform::random::between(first, last)).second);
}

// Stores the bond with its two deadlines: freedom after eight hours and the first loot after one.
// Raiding bots pass no slot and keep the default 0.
void enslave(Role& owner, Role& slave, int slot = 0) {
    const std::int64_t now = platform::clock::now();
    bondage::store(owner.world(), {.slaveId = slave.id(),
                                   .ownerId = owner.id(),
                                   .slot = slot,
                                   .freeAt = now + kSlaveTime,
                                   .lootAt = now + kLootInterval});
    sendSystemMail(slave, "你被" + owner.player().name() + "征服了！快去反抗，或者向好友求救吧。");
}

// Returns the first opened slot that holds nobody. The refusal ends the request, so callers get a
// usable slot or do not go on.
int expectEmptySlot(const Role& role) {
    for (const int slot : bondage::openSlots(role).keys())
        if (!bondage::inSlot(role, slot))
            return slot;
    refuse("SlaveSlotFull");
}

// Picks among the skill books that have a rank and are of blue quality at most, each as likely as
// the others.
int drawBook() {
    std::vector<int> books;
    for (const auto& [id, item] : settings::Item)
        if (item.itemClass == ItemType::Skill && item.rankId > 0 && item.quality <= Quality::Blue)
            books.push_back(id);
    return anyOf(books);
}

/// Holds a battle for one energy, and returns whether it was won.
bool battle(Request& request, Role& opponent) {
    Role& role = request.role;
    role.expectLevel(global::Slave.LimitLv);
    role.payEnergy(1);
    const Outcome outcome = fightRole(role, opponent);
    Spoils spoils;
    // The roll is from 1 to 100, so 30 of 100 won battles bring a book. A loss makes no roll and
    // leaves the prize empty.
    if (outcome.win && platform::random::between(1, 100) <= kBookChance)
        spoils.prize.items[drawBook()] = 1;
    role.give(spoils.prize);
    request.reply("SyncBattleReport", reportOf(outcome, CombatType::Slave, opponent.id(), spoils));
    return outcome.win;
}

void openSlot(Request& request) {
    request.refuseInReply();
    Role& role = request.role;
    const int slot = request.number("idx", 1, global::Slave.SlaveSlot.size());
    // Asking for a slot that is open already costs nothing and just sends the slot again.
    if (!bondage::openSlots(role).get(slot)) {
        // Both levels must be reached: if slaves need level 10 and the slot 25, 25 is required.
        role.expectLevel(std::max(global::Slave.LimitLv, global::Slave.SlaveSlot[slot].lv));
        role.payRmb(global::Slave.SlaveSlot[slot].rmb);
        bondage::openSlots(role).set(slot);
    }
    bondage::pushSlot(role, slot);
    request.replyOk("SC_OpenSlaveSlotRet");
}

void drawOpponent(Request& request) {
    request.refuseInReply();
    Role& role = request.role;
    role.expectLevel(global::Slave.LimitLv);
    // The energy is only checked here; battle takes it when the fight comes.
    expect(role.player().energy() >= 1, "NotEnoughEnergy");
    expectEmptySlot(role);
    const Role* opponent = findOpponent(role, Among::Everybody);
    expect(opponent != nullptr, "NoOpponent");

    // The server keeps the choice, so conquer fights the opponent drawn here and takes no id from
    // the client.
    memoryOf(role).set("opponent", opponent->id());
    const RivalView entry = RivalView::of(opponent->player());
    entry.setRank(arenaRank(*opponent));
    request.replyOk("SC_GetSlaveRet", entry.value());
}

void conquer(Request& request) {
    request.refuseInReply();
    Role& role = request.role;
    expect(memoryOf(role).has("opponent"), "NoOpponent");
    Role& opponent = role.world().role(memoryOf(role).get("opponent"));
    // A draw is good for one fight, won or lost; the next needs a new draw.
    memoryOf(role).erase("opponent");
    // Somebody else may have conquered the opponent since the draw.
    expect(!bondage::ofSlave(role.world(), opponent.id()), "OpponentTaken");
    // Found before the battle, so that a win is sure to have a place for the slave.
    const int slot = expectEmptySlot(role);
    if (battle(request, opponent)) {
        enslave(role, opponent, slot);
        role.player().slaveAbout().add(PlayerView::kConquests, 1);
    }
    request.replyOk("SC_SlaveFightRet");
}

// The caller gets a copy, so a change to it counts only once it is stored again, as loot and
// askForHelp do.
Bond expectBond(const std::optional<Bond>& bond, std::string_view refusal = "NoSuchSlave") {
    expect(bond.has_value(), refusal);
    return *bond;
}

void loot(Request& request) {
    request.refuseInReply();
    World& world = request.role.world();
    Bond bond = expectBond(bondage::inSlot(request.role, request.number("idx", 1)));
    expect(platform::clock::now() >= bond.lootAt, "NotReady");
    // The hour runs from this looting and not from the old deadline, so missed hours do not pile
    // up. Loot that was ready at 10:00 and is taken at 13:30 is ready again at 14:30.
    bond.lootAt = platform::clock::now() + kLootInterval;
    bondage::store(world, bond);

    const int silver = bondage::lootOf(world.role(bond.slaveId));
    request.role.addMoney(silver);
    request.replyOk("SC_LootMoneyRet", Value::table({{"idx", bond.slot}, {"lootMoney", silver}}));
}

void setFree(Request& request) {
    request.refuseInReply();
    const Bond bond = expectBond(bondage::inSlot(request.role, request.number("idx", 1)));
    bondage::release(request.role.world(), bond);
    request.replyOk("SC_SlaveFreeRet", Value::table({{"idx", bond.slot}}));
}

Bond ownBond(const Role& role) {
    return expectBond(bondage::ofSlave(role.world(), role.id()), "NotEnslaved");
}

void askForHelp(Request& request) {
    request.refuseInReply();
    Bond bond = ownBond(request.role);
    bond.askedForHelp = true;
    bondage::store(request.role.world(), bond);
    request.replyOk("SC_SlaveHelpRet");
}

// A defeat leaves the bond with its deadlines unchanged, and the slave may try again for another
// energy.
void revolt(Request& request) {
    request.refuseInReply();
    World& world = request.role.world();
    const Bond bond = ownBond(request.role);
    if (battle(request, world.role(bond.ownerId)))
        bondage::release(world, bond);
    request.replyOk("SC_SlaveResistRet");
}

/// A player who owns the friend spars with the friend instead, and that counts as no rescue.
void rescue(Request& request) {
    request.refuseInReply();
    Role& role = request.role;
    World& world = role.world();
    const int friendId = request.number("friendId");
    expect(areFriends(role, friendId), "PlayerNotFound");
    // The friend must be a slave now, but need not have asked for help.
    const Bond bond = expectBond(bondage::ofSlave(world, friendId));
    const bool isOwner = bond.ownerId == role.id();
    if (battle(request, world.role(isOwner ? friendId : bond.ownerId))) {
        // A win frees the friend in both cases; only the count of rescues depends on who the owner
        // was.
        bondage::release(world, bond);
        if (!isOwner)
            role.player().slaveAbout().add(PlayerView::kRescues, 1);
    }
    request.replyOk("SC_SlaveHelpFightRet");
}

// Goes through the bonds of the whole world, not just this role's. The seconds passed are ignored
// because each bond holds the moment of its end.
void freeExpired(Role& role, std::int64_t) {
    for (const Bond& bond : bondage::all(role.world()))
        if (platform::clock::now() >= bond.freeAt)
            bondage::release(role.world(), bond);
}

/// A bot that the player can hope to beat takes the victim, unless somebody has already.
void raid(const Role& player, Role& victim) {
    // The raider is chosen by the player's power even when the victim is a friend, since it is the
    // player who will have to beat it.
    Role* raider = findOpponent(player, Among::Bots);
    // A victim that is a bot can itself be drawn as the raider, and nobody may own himself.
    if (raider && raider != &victim && !bondage::ofSlave(victim.world(), victim.id()))
        enslave(*raider, victim);
}

void raidAFriend(Role& role) {
    std::vector<int> bots = friendIds(role);
    // Real players among the friends are spared.
    std::erase_if(bots, [](int id) { return !World::isBot(id); });
    if (!bots.empty())
        raid(role, role.world().role(anyOf(bots)));
}

/// Each day the bots hit back at a player who has made a conquest.
void retaliate(Role& role) {
    // Conquests are counted by conquer, so a player who has never won one is left alone.
    if (role.player().slaveAbout().get(PlayerView::kConquests) == 0)
        return;
    raid(role, role);
    raidAFriend(role);
}

void sendRecords(Role& role) {
    bondage::sendSlots(role);
    bondage::sendCaptives(role);
}

// Hooks run in the order of the areas' names, so a veteran has its friends by now.
const AreaRegistration area({
    .name = "slaves",
    .requests = {{"CS_GetSlaveInfo", [](Request& request) { bondage::sendSlots(request.role); }},
                 {"CS_SlaveFriendInfo",
                  [](Request& request) { bondage::sendCaptives(request.role); }},
                 {"CS_OpenSlaveSlot", {openSlot, "SC_OpenSlaveSlotRet"}},
                 {"CS_GetSlave", {drawOpponent, "SC_GetSlaveRet"}},
                 {"CS_SlaveFight", {conquer, "SC_SlaveFightRet"}},
                 {"CS_LootMoney", {loot, "SC_LootMoneyRet"}},
                 {"CS_SlaveFree", {setFree, "SC_SlaveFreeRet"}},
                 {"CS_SlaveHelp", {askForHelp, "SC_SlaveHelpRet"}},
                 {"CS_SlaveResist", {revolt, "SC_SlaveResistRet"}},
                 {"CS_SlaveHelpFight", {rescue, "SC_SlaveHelpFightRet"}}},
    .onVeteran =
        [](Role& role) {
            role.refresh();
            raidAFriend(role);
        },
    .onNewDay = retaliate,
    .onTime = freeExpired,
    .onLogin = sendRecords,
});

} // namespace
} // namespace qz::server
