// The arena: challenges, points, rank boxes, the daily reward and the exchange.
#include "server/arena.h"

#include <algorithm>

#include "base/time_mgr.h"
#include "core/format.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rules/global.h"
#include "rules/records/pvp.h"
#include "server/battles.h"
#include "server/mail.h"
#include "server/world.h"
#include "settings/shop_tables.h"

namespace qz::server {
namespace {

constexpr int kBoardPlaces = 10;
/// How far above the player the targets stand. The draw picks among the nearest.
constexpr int kTargetDistances[] = {1, 2, 3, 5, 8};
constexpr int kDrawnDistance = 3;
constexpr int kWinPoints = 20;
constexpr int kSoulChance = 40;
constexpr std::int64_t kIncomePeriod = 30 * time_mgr::kMinute;
constexpr int kVeteranPoints = 2500;

/// Rank to role id.
NumberMap ladderOf(World& world) {
    // The first use fills the ladder with the bots, the first id at rank 1. The map that is
    // returned works on the shared table itself, so a set() on it changes the ladder for everyone.
    const Value ladder = world.shared("ladder");
    if (ladder.empty())
        for (const int id : world.botIds())
            ladder.append(id);
    return NumberMap(ladder);
}

Role& holderOf(World& world, int rank) {
    // The rank must be on the ladder. Callers take it from targetRanks() or keep it within the
    // ladder's bounds.
    return world.role(ladderOf(world).get(rank));
}

/// The points and the state of the daily reward.
ArenaView standingOf(const Role& role) {
    // A view of the stored memory, so its setters write straight into the role.
    return ArenaView(role.memory("arena").child("standing"));
}

/// When the next points and the next daily reward are due; empty until the role has joined.
WideNumberMap dueTimes(const Role& role) {
    return WideNumberMap(role.memory("arena").child("due"));
}

Prize prizeOf(const global::Reward& reward) {
    return {.money = reward.money, .rmb = reward.rmb, .items = reward.items};
}

/// Near the top, the ranks below make up the number.
std::vector<int> targetRanks(const Role& role) {
    const int own = arenaRank(role);
    std::vector<int> ranks;
    // Distances that would reach past rank 1 are replaced by the next ranks below the player. Rank
    // 10 gets 9, 8, 7, 5 and 2; rank 3 gets 2, 1, 4, 5 and 6.
    int below = own;
    for (const int distance : kTargetDistances)
        ranks.push_back(own > distance ? own - distance : ++below);
    // Ranks counted past the end of the ladder are dropped, so fewer than five may remain.
    std::erase_if(ranks, [&](int rank) { return !ladderOf(role.world()).has(rank); });
    return ranks;
}

void sendStanding(Role& role) {
    if (!role.online() || arenaRank(role) == 0)
        return;
    // The rank and the rivals belong to the message only; the clone keeps them out of the stored
    // standing.
    const ArenaView info(standingOf(role).value().clone());
    info.setRank(arenaRank(role));
    for (const int rank : targetRanks(role))
        info.attk().set(rank, RivalView::of(holderOf(role.world(), rank).player()));
    role.sync();
    role.send("SC_SyncMatchInfo", info.value());
}

void earnBoxes(Role& role) {
    // An entry means that the box is earned, and its value whether it was claimed. Existing
    // entries are left alone, so a claimed box doesn't open again and a later fall in rank takes
    // nothing away. The role must be on the ladder by now, because rank 0 would pass every limit.
    const FlagMap boxes = role.player().matchPrizeInfo();
    for (int box = 1; box <= global::Match.Prize.size(); ++box)
        if (arenaRank(role) <= global::Match.Prize[box].max && !boxes.has(box))
            boxes.set(box, false);
}

void join(Role& role) {
    // The level is checked on every call, the rest happens once: a role that has a rank already
    // returns early. So each handler that needs a rank can call this first.
    role.expectLevel(global::Match.LimitLv);
    if (arenaRank(role) != 0)
        return;
    // A newcomer starts at the bottom. This comes before earnBoxes(), which reads the new rank.
    ladderOf(role.world()).value().append(role.id());
    dueTimes(role).set("points", platform::clock::now() + kIncomePeriod);
    dueTimes(role).set("reward", time_mgr::nextDayTime(kArenaRewardHour).time);
    earnBoxes(role);
}

void passTime(Role& role, std::int64_t) {
    const WideNumberMap due = dueTimes(role);
    const std::int64_t now = platform::clock::now();
    // The map is empty for a role that hasn't joined. Otherwise nothing is sent until one of the
    // two moments has come, since this hook runs often.
    if (due.empty() || now < std::min(due.get("points"), due.get("reward")))
        return;

    const ArenaView standing = standingOf(role);
    if (now >= due.get("points")) {
        // Counts each period that has ended, the first one included. If points were due 70 minutes
        // ago, that is 70 / 30 + 1 = 3 periods, and the due time moves on by 90 minutes, to 20
        // minutes from now.
        const std::int64_t periods = (now - due.get("points")) / kIncomePeriod + 1;
        if (const auto* income = global::bandOf(global::Match.AddPoint, arenaRank(role)))
            standing.setPoint(Value(standing.point() + periods * income->val).asInt());
        // Adding whole periods, not starting again from now, keeps the time already spent in the
        // current one. It happens even when the rank has no income band.
        due.add("points", periods * kIncomePeriod);
    }
    if (now >= due.get("reward")) {
        // A flag, not a counter: several days away still leave one reward to claim.
        standing.setIsCanPrize(true);
        standing.setLastRank(arenaRank(role));
        due.set("reward", time_mgr::nextDayTime(kArenaRewardHour).time);
    }
    sendStanding(role);
}

void enter(Request& request) {
    join(request.role);
    sendStanding(request.role);
}

void queryRanking(Request& request) {
    World& world = request.role.world();
    const Rivals board(Value::table());
    for (int rank = 1; rank <= std::min(kBoardPlaces, ladderOf(world).size()); ++rank)
        board.set(rank, RivalView::of(holderOf(world, rank).player()));
    request.reply("SC_QueryMatchRankRet", board.value());
}

void drawOpponent(Request& request) {
    Role& role = request.role;
    join(role);
    const int own = arenaRank(role);
    // Nobody stands above rank 1, and the draw below would have an empty range.
    if (own == 1)
        refuse(eopr::ArenaTopRank);
    expect(role.player().energy() >= 1, "NotEnoughEnergy");

    // Rank 10 draws from 7 to 9, rank 3 from 1 to 2.
    const int rank = platform::random::between(std::max(own - kDrawnDistance, 1), own - 1);
    const RivalView opponent = RivalView::of(holderOf(role.world(), rank).player());
    opponent.setRank(rank);
    request.reply("SC_QuestMatchPlayerRet", opponent.value());
}

void challenge(Request& request, int rank) {
    join(request.role);
    const std::vector<int> targets = targetRanks(request.role);
    // The ladder may have moved since the player saw the targets, so the rank is checked against a
    // fresh list.
    expect(std::ranges::find(targets, rank) != targets.end(), "ArenaRankChanged");
    fightInArena(request, holderOf(request.role.world(), rank));
}

Spoils rewardWinner(Role& role) {
    Spoils spoils{.point = kWinPoints};
    // The roll is from 1 to 100, so the chance is 40 in 100.
    if (platform::random::between(1, 100) <= kSoulChance)
        spoils.prize.items[GameSet.BlueGodChip] = 1;
    role.give(spoils.prize);
    // Points aren't part of the prize that give() hands over; they are added here, and stay in the
    // spoils for the battle report.
    standingOf(role).setPoint(standingOf(role).point() + spoils.point);
    return spoils;
}

/// Returns whether the winner had the worse rank, and so has taken the loser's.
bool climb(Role& winner, Role& loser) {
    // Both ranks are read before either write, because the first write leaves the winner's id on
    // two ranks until the second one. When rank 8 beats rank 5 the two swap; when it beats rank 9
    // nothing moves.
    const int from = arenaRank(winner);
    const int to = arenaRank(loser);
    if (to > from)
        return false;
    ladderOf(winner.world()).set(to, winner.id());
    ladderOf(winner.world()).set(from, loser.id());
    // Only after the swap, as the boxes go by the winner's new rank.
    earnBoxes(winner);
    return true;
}

std::string taunt(bool won, bool demoted, int rank) {
    if (!won)
        return "我在竞技场挑战了你，可惜输了。下次一定赢你！";
    if (!demoted)
        return "我在竞技场击败了你，不服就来反击吧！";
    return format("我在竞技场击败了你，你的排名降至第%d名。不服就来反击吧！", rank);
}

void claimBox(Request& request) {
    request.refuseInReply();
    const int box = request.number("idx", 1, global::Match.Prize.size());
    const FlagMap boxes = request.role.player().matchPrizeInfo();
    // A missing entry is a box not earned yet, false one that waits, true one already claimed.
    expect(boxes.has(box), "ConditionNotMet");
    expect(!boxes.get(box), "AlreadyClaimed");
    boxes.set(box);

    const Prize prize = prizeOf(global::Match.Prize[box]);
    request.role.give(prize);
    sendStanding(request.role);
    request.replyOk("SC_GetMatchPrizeRet", Value::table({{"prize", prize.mapForm()}}));
}

void claimDailyReward(Request& request) {
    request.refuseInReply();
    Role& role = request.role;
    const global::Reward* reward = global::bandOf(global::Match.PrizeRank, arenaRank(role));
    expect(reward && standingOf(role).isCanPrize(), "NotReady");
    // The flag is lowered before the reward is given; passTime() raises it again when the next one
    // is due.
    standingOf(role).setIsCanPrize(false);

    role.give(prizeOf(*reward));
    sendStanding(role);
    request.replyOk("SC_GetRankPrizeRet", Value::table({{"prize", prizeOf(*reward).mapForm()}}));
}

void exchange(Request& request) {
    request.refuseInReply();
    Role& role = request.role;
    const auto row = settings::MatchChange.rows().find(request.number("typeId"));
    expect(row != settings::MatchChange.end());
    const settings::MatchChangeRow& offer = row->second;
    // Exchanges are counted under the offer's position in the table, starting from 1, and not
    // under its typeId. Reordering the rows would therefore attach the stored counts to other
    // offers.
    const auto position = std::distance(settings::MatchChange.begin(), row) + 1;
    const NumberMap made = role.player().matchChange();
    // A limit of zero or less means no limit.
    expect(offer.limit <= 0 || made.get(position) < offer.limit, "LimitReached");
    expect(standingOf(role).point() >= offer.point, "NotEnoughPoint");

    standingOf(role).setPoint(standingOf(role).point() - offer.point);
    made.add(position, 1);
    role.give(offer.typeId, offer.num);
    sendStanding(role);
    request.replyOk("SC_MctchChangeRet",
                    Value::table({{"item", Value::table({{offer.typeId, offer.num}})}}));
}

void furnishVeteran(Role& role) {
    standingOf(role).setPoint(kVeteranPoints);
    standingOf(role).setIsCanPrize(true);
}

// Ties challenge() to Pvp battles, which is why it has no entry among the requests below.
const BattleKind kind(CombatType::Pvp, challenge);

const AreaRegistration area({
    .name = "arena",
    .requests = {{"CS_EnterMatch", enter},
                 {"CS_QueryMatchRank", queryRanking},
                 {"CS_QuestMatchPlayer", drawOpponent},
                 {"CS_GetMatchPrize", {claimBox, "SC_GetMatchPrizeRet"}},
                 {"CS_GetRankPrize", {claimDailyReward, "SC_GetRankPrizeRet"}},
                 {"CS_MctchChange", {exchange, "SC_MctchChangeRet"}}},
    .onVeteran = furnishVeteran,
    .onTime = passTime,
    .onLogin = sendStanding,
});

} // namespace

int arenaRank(const Role& role) {
    // Ranks start at 1, so 0 is free to mean that the role isn't on the ladder.
    return ladderOf(role.world()).keyOf(role.id()).value_or(0);
}

void fightInArena(Request& request, Role& opponent) {
    Role& role = request.role;
    join(role);
    // Read before the fight, since climb() may move the opponent; the report names the rank that
    // was fought for.
    const int rank = arenaRank(opponent);
    expect(rank != 0, "NoOpponent");
    // Energy is spent and the attempt counted whether the fight is won or lost, but only after the
    // checks above have passed.
    role.payEnergy(1);
    role.player().setMathTimes(role.player().mathTimes() + 1);

    const Outcome outcome = fightRole(role, opponent);
    const Spoils spoils = outcome.win ? rewardWinner(role) : Spoils{};
    const bool climbed = outcome.win && climb(role, opponent);
    // The opponent's rank is read again here, after climb(), so the mail names the place to which
    // the opponent has dropped.
    sendFightMail(opponent, role, taunt(outcome.win, climbed, arenaRank(opponent)));
    sendStanding(opponent);

    // The result popup reads both as soon as the playback ends.
    const Value report = reportOf(outcome, CombatType::Pvp, rank, spoils);
    sendStanding(role);
    request.replyOk("SC_MatchPlayerRet",
                    Value::table({{ArenaOutcomeView::kIsWin, outcome.win},
                                  {ArenaOutcomeView::kPrize, report["prize"]}}));
    request.reply("SyncBattleReport", report);
}

} // namespace qz::server
