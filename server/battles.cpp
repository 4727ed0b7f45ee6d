/*
 * Routes battle requests to the area that handles their type, runs the fights, and turns outcomes
 * into rewards and reports. BattleKind objects fill a table by combat type, and startBattle looks
 * the handler up there. A handler can fight with fightMonsters or fightRole, pass a win to
 * grantSpoils, and hand both results to reportOf. If it holds back the level, it must do so after
 * grantSpoils; the client then asks for level and experience itself.
 */
#include "server/battles.h"

#include "platform/random.h"
#include "rules/records/prize.h"
#include "server/cards.h"

namespace qz::server {
namespace {

// The table is a local static so that it exists on first use. BattleKind objects in other files
// may be built before this file's own globals.
std::map<CombatType, void (*)(Request&, int)>& kinds() {
    static std::map<CombatType, void (*)(Request&, int)> registered;
    return registered;
}

Team expectTeam(Role& role) {
    Team team = teamOf(role);
    expect(!team.empty(), "BattleNoPlayer");
    return team;
}

// Each drop is rolled by itself, with its rate in percent: a rate of 30 hits on 1 to 30.
void drawDrops(const settings::FightPrize& prize, Prize& into) {
    std::vector<int> dropped;
    for (const settings::Drop& drop : prize.item)
        if (platform::random::between(1, 100) <= drop.rate)
            dropped.push_back(drop.id);
    // Surplus drops are thrown out at random, so their place in the table gives no advantage. A
    // negative limit counts as 0; without that the loop would go on with an empty list.
    while (std::ssize(dropped) > std::max(prize.maxItem, 0))
        dropped.erase(dropped.begin() +
                      platform::random::between(0, static_cast<int>(dropped.size()) - 1));
    for (const int id : dropped)
        ++into.items[id];
}

void startBattle(Request& request) {
    expect(!request.role.lineup().empty(), "BattleNoPlayer");
    request.refuseInReply();
    const auto kind = kinds().find(static_cast<CombatType>(request.number("type")));
    // A type that no area has registered is refused.
    expect(kind != kinds().end());
    kind->second(request, request.number("id"));
}

void getPlrLvExp(Request& request) {
    request.role.resend(PlayerView::kLv);
    request.role.resend(PlayerView::kExp);
}

const AreaRegistration area({.name = "battles",
                             .requests = {{"StartBattle", {startBattle, "SC_BattleRet"}},
                                          {"CS_GetPlrLvExp", getPlrLvExp}}});

} // namespace

BattleKind::BattleKind(CombatType type, void (*start)(Request&, int)) {
    // A second registration of the same type replaces the first.
    kinds()[type] = start;
}

Outcome fightMonsters(Role& role, const settings::Positions& monsters) {
    return fight(expectTeam(role), wavesOf(monsters));
}

Outcome fightRole(Role& role, Role& opponent) {
    const Team own = expectTeam(role);
    // The player's own lineup is checked first, so when both are empty the refusal speaks of the
    // player's.
    const Team enemies = teamOf(opponent);
    expect(!enemies.empty(), "NoOpponent");
    return fight(own, {enemies});
}

Value Spoils::expInfo() const {
    const RecordMap<ExpGainView> gains(Value::table());
    for (const auto& [position, growth] : heroes) {
        gains.at(position).setExp(growth.exp);
        gains.at(position).setOldLv(growth.oldLv);
        gains.at(position).setNewLv(growth.newLv);
    }
    return gains.value();
}

Spoils grantSpoils(Role& role, const settings::FightPrize& prize, int wins) {
    Spoils spoils{.exp = prize.exp * wins};
    // Widened before multiplying, so that many wins can't overflow an int.
    spoils.prize.money = std::int64_t{prize.money} * wins;
    spoils.prize.rmb = std::int64_t{prize.rmb} * wins;
    // The drop limit holds for each fight: 3 wins with a limit of 2 can bring 6 items.
    for (int win = 0; win < wins; ++win)
        drawDrops(prize, spoils.prize);
    role.give(spoils.prize);
    role.addExp(spoils.exp);
    for (const auto& [position, card] : role.lineup()) {
        // Read before the experience is added, since the card itself changes.
        const int oldLv = card.lv();
        addCardExp(card, prize.cardExp * wins);
        // Reports the full experience even when the card is at its last level and keeps none of
        // it.
        spoils.heroes[position] = {prize.cardExp * wins, oldLv, card.lv()};
    }
    return spoils;
}

Value reportOf(const Outcome& outcome, CombatType type, int id, const Spoils& spoils) {
    const PrizeView prize(spoils.prize.listForm());
    prize.setExp(spoils.exp);
    prize.setPoint(spoils.point);
    const BattleReportView report = course::toReport(outcome, type, id);
    report.setAssess(outcome.assess);
    report.value().set("prize", prize.value());
    report.value().set("expInfo", spoils.expInfo());
    return report.value();
}

void holdBackLevel(Role& role) {
    role.assumeKnown(PlayerView::kLv);
    role.assumeKnown(PlayerView::kExp);
}

} // namespace qz::server
