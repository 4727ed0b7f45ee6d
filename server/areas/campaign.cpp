// The campaign beside its battles: star boxes and sweeps.
#include "rules/campaign.h"
#include "rules/global.h"
#include "server/battles.h"

namespace qz::server {
namespace {

constexpr int kSecondsPerSweep = 60;
/// Each VIP level takes this much off the waiting time, in percent.
constexpr int kVipDiscount = 5;

void claimStarBox(Request& request) {
    Role& role = request.role;
    const int exploreId = request.number("exploreId");
    const int idx = request.number("idx");
    const Value reply = Value::table({{"exploreId", exploreId}, {"idx", idx}});
    // The refusal gets its own copy, because `prize` is added to `reply` further down.
    request.refuseInReply(reply.clone());

    const settings::ExploreSceneRow* world = settings::ExploreScene.find(exploreId);
    // An unknown scene and an unknown box both end as null, and are refused alike.
    const settings::StarPrize* box = world ? world->star.find(idx) : nullptr;
    expect(box != nullptr);
    const int stars = common_fun::getStarNum(exploreId, role.player().scene().value());
    expect(stars >= box->needStar, "NotEnoughStar");
    expect(!role.player().getStarPrize().at(exploreId).get(idx), "AlreadyClaimed");

    Prize prize{.money = box->money.value_or(0), .rmb = box->rmb.value_or(0)};
    // Adding up lets an item that is listed twice count twice.
    for (const auto& [id, num] : box->prize)
        prize.items[id] += num;
    role.give(prize);
    role.player().getStarPrize().at(exploreId).set(idx);
    reply.set("prize", prize.singularMapForm());
    request.replyOk("SC_GetStarPrizeRet", reply);
}

/// As many of the wanted sweeps as the stamina and the day's attempts allow.
int affordableSweeps(const Role& role, const settings::RaidRow& stage, int wanted) {
    // With 47 stamina and a stage that costs 6, a wish for 10 sweeps becomes 47 / 6 = 7. The lower
    // bound of 1 prevents a division by zero for a stage without a cost.
    int count = std::min(wanted, role.player().stamina() / std::max(stage.stamina, 1));
    expect(count > 0, "NotEnoughStamina");
    // The day's attempts count only where the stage's rule allows limits and the stage sets one.
    // With a limit of 5 and 2 attempts made, 7 sweeps become 3.
    if (settings::RaidRule.at(stage.rule).canLimit && stage.limitTimes > 0) {
        const int attempts = role.player().scene().at(stage.sceneId).at(stage.id).dayTimes();
        count = std::min(count, stage.limitTimes - attempts);
    }
    // Checked a second time, so that the refusal tells used-up attempts from missing stamina.
    expect(count > 0, "LimitReached");
    return count;
}

void sweep(Request& request) {
    Role& role = request.role;
    const PlayerView player = role.player();
    request.refuseInReply();
    const settings::RaidRow* stage = settings::Raid.find(request.number("id"));
    expect(stage != nullptr);
    role.expectLevel(global::Swipe.LimitLv);
    // stopTime holds the seconds still to wait, not a moment in time. Until it has run down to 0,
    // another sweep is refused.
    expect(player.swipeInfo().stopTime() <= 0, "SwipeRunning");
    const auto sweepable = common_fun::getSwipeIds(player.scene().value(), stage->sceneId);
    expect(std::ranges::count(sweepable, stage->id) > 0, "SwipeNoRaid");

    // May be fewer than requested; the reply states the number actually made.
    const int count = affordableSweeps(role, *stage, request.number("count", 1));
    const int stamina = stage->stamina * count;
    const StageView record = player.scene().at(stage->sceneId).at(stage->id);
    // Attempts, stamina and spoils are all settled at once. The waiting time set below delays only
    // the next sweep, not the prize.
    record.setDayTimes(record.dayTimes() + count);
    role.payStamina(stamina);
    const Spoils spoils = grantSpoils(role, stage->prize, count);
    // Ten sweeps at VIP 3 take 10 * 60 * 85 / 100 = 510 seconds. Multiplying before dividing keeps
    // the discount from being lost to integer division.
    player.swipeInfo().setStopTime(count * kSecondsPerSweep * (100 - kVipDiscount * player.vip()) /
                                   100);

    const Value prize = spoils.prize.mapForm();
    prize.set("exp", spoils.exp);
    request.replyOk("SC_BeginRaids", Value::table({{"count", count},
                                                   {"stamina", stamina},
                                                   {"prize", prize},
                                                   {"expInfo", spoils.expInfo()}}));
}

/// A sweep that has ended by itself meanwhile costs nothing.
void finishSweep(Request& request) {
    request.refuseInReply();
    const SwipeInfoView running = request.role.player().swipeInfo();
    // The price follows from the time left, so it is taken before the timer is cleared. Paying
    // first also means that a refused payment leaves the sweep running.
    const int price = common_fun::getSwipeRmb(running.stopTime());
    request.role.payRmb(price);
    running.setStopTime(0);
    request.replyOk("SC_CompletedImmediately", Value::table({{"rmb", price}}));
}

void countDown(Role& role, std::int64_t seconds) {
    const SwipeInfoView running = role.player().swipeInfo();
    if (running.stopTime() <= 0)
        return;
    // The time away at login can be far longer than the wait, so the result is held at 0. The
    // subtraction is done in 64 bits, and only the bounded result is narrowed to int.
    running.setStopTime(static_cast<int>(std::max<std::int64_t>(running.stopTime() - seconds, 0)));
    // The client counts for itself, and only hears of the end.
    if (running.stopTime() > 0)
        role.assumeKnown(PlayerView::kSwipeInfo);
}

const AreaRegistration
    area({.name = "campaign",
          .requests = {{"CS_GetStarPrize", {claimStarBox, "SC_GetStarPrizeRet"}},
                       {"CS_BeginRaids", {sweep, "SC_BeginRaids"}},
                       {"CS_CompletedImmediately", {finishSweep, "SC_CompletedImmediately"}}},
          .onTime = countDown});

} // namespace
} // namespace qz::server
