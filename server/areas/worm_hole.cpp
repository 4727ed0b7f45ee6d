// The worm hole: a crossing costs energy and draws an event, which can then be claimed once. A game
// that is lost is never reported, so the next crossing simply replaces an open event.

#include "consts/game_set.h"
#include "platform/random.h"
#include "rules/common_fun.h"
#include "server/battles.h"
#include "settings/worm_tables.h"

namespace qz::server {
namespace {

// Names both the area and its part of the role's memory.
constexpr const char* kArea = "worm_hole";
constexpr const char* kOpenEvent = "event";
constexpr int kEnergyCost = 1;
constexpr int kSilverPerStarAndLevel = 40;
constexpr int kRmbPerStar = 2;
/// More than the five seconds of the boss suslik can hold.
constexpr int kMostBossHits = 60;

/// Weights by what may be drawn.
using Odds = std::map<int, int>;

// Takes weights off the ticket in key order until it is used up. With weights 10, 17 and 17, a
// ticket of 30 falls to 20, then 3, then below 0, and draws the third key. A key of weight 0 is
// never drawn.
int drawFrom(const Odds& odds) {
    int total = 0;
    for (const auto& entry : odds)
        total += entry.second;
    int ticket = platform::random::between(1, total);
    for (const auto& [key, weight] : odds) {
        ticket -= weight;
        if (ticket <= 0)
            return key;
    }
    // Not reached while the ticket lies between 1 and the total, since the last weight then uses
    // it up.
    refuse(eopr::Error);
}

int drawEvent() {
    using enum WormholesType;
    // The weights add up to 100, so each one is also the chance in percent. A change to one shifts
    // the chance of all the others.
    return drawFrom({{toInt(None), 10},
                     {toInt(FingerGuess), 17},
                     {toInt(Bonga), 17},
                     {toInt(RemoveBoom), 17},
                     {toInt(GoldBox), 22},
                     {toInt(Fight), 17}});
}

// Draws one box by its rate. The rates are weights and needn't add up to 100.
Prize drawBox() {
    Odds odds;
    for (const auto& [id, row] : settings::WormholesBox)
        odds[id] = row.rate;
    const auto& box = settings::WormholesBox.at(drawFrom(odds)).prize;
    Prize prize{.money = box.money, .rmb = box.rmb};
    // The box lists single ids, so an id named twice gives two of that item.
    for (const int id : box.item)
        ++prize.items[id];
    return prize;
}

/// Every star pays, and from two stars on a box's items come with them.
Prize gamePrize(const Request& request, WormholesType game) {
    // The client reports the stars, and the bounds limit what it can ask for.
    const int stars = request.number("assess", 1, toInt(WormholesAssess::Three));
    const int lv = request.role.player().lv();
    // Two stars at level 10 give 2 * 10 * 40 = 800 silver and 2 * 2 = 4 rmb.
    Prize prize{.money = stars * lv * kSilverPerStarAndLevel, .rmb = stars * kRmbPerStar};
    // Only the items are taken; the drawn box's own money and rmb are left out.
    if (stars >= toInt(WormholesAssess::Two))
        prize.items = drawBox().items;
    // The hit count is read only here, so the other games and lower results needn't send one.
    if (game == WormholesType::Bonga && stars == toInt(WormholesAssess::Three)) {
        const int hits = request.number("count", 0, kMostBossHits);
        prize.money += common_fun::roundUp(common_fun::getBongaBossMoney(hits, lv));
    }
    return prize;
}

void fightEcho(Request& request) {
    Role& role = request.role;
    Odds odds;
    // Each echo listed for the player's level is equally likely, and one listed twice still counts
    // once.
    for (const int id : settings::WormholesLv.at(role.player().lv()))
        odds[id] = 1;
    const int id = drawFrom(odds);
    const auto& echo = settings::WormholesRaid.at(id);
    const Outcome outcome = fightMonsters(role, echo.monster);
    // A lost fight gives nothing, but is still reported.
    const Spoils spoils = outcome.win ? grantSpoils(role, echo.prize) : Spoils{};
    // Comes after grantSpoils, which may have raised the level that is to be kept back.
    holdBackLevel(role);
    request.reply("SyncBattleReport", reportOf(outcome, CombatType::Wormholes, id, spoils));
}

void beginCrossing(Request& request) {
    Role& role = request.role;
    role.expectLevel(GameSet.ActivePlayerLv.WormHole);
    // The level is checked first, so a player below it pays no energy.
    role.payEnergy(kEnergyCost);
    const int times = role.player().wormholes() + 1;
    role.player().setWormholes(times);
    const int event = drawEvent();
    // Remembered on the server, because endCrossing pays only for the event drawn here.
    role.memory(kArea).set(kOpenEvent, event);
    request.reply("SC_WormholesBeginRet", Value::table({{"type", event}, {"times", times}}));
}

void endCrossing(Request& request) {
    Role& role = request.role;
    const auto event = static_cast<WormholesType>(
        request.number("type", toInt(WormholesType::FingerGuess), toInt(WormholesType::Fight)));
    const Value fields = Value::table({{"type", event}, {"times", role.player().wormholes()}});
    // Refusals carry the type and the count as well. They get a clone, which the prize added below
    // doesn't touch.
    request.refuseInReply(fields.clone());
    expect(role.memory(kArea)[kOpenEvent] == Value(event));
    // Closed before anything is given, so reporting the same event again fails the check above.
    role.memory(kArea).erase(kOpenEvent);

    // A fight is answered by its battle report, and sends no SC_WormholesEndRet when it succeeds.
    if (event == WormholesType::Fight) {
        fightEcho(request);
        return;
    }
    const Prize prize = event == WormholesType::GoldBox ? drawBox() : gamePrize(request, event);
    role.give(prize);
    fields.set("prize", prize.mapForm());
    request.replyOk("SC_WormholesEndRet", fields);
}

void startCounting(Role& role) {
    role.player().setWormholes(0);
}

const AreaRegistration area({.name = kArea,
                             .requests = {{"CS_WormholesBegin", beginCrossing},
                                          {"CS_WormholesEnd", {endCrossing, "SC_WormholesEndRet"}}},
                             .onCreate = startCounting});

} // namespace
} // namespace qz::server
