// The prizes of the home screen: the login lottery and the water ball.
#include <algorithm>

#include "base/time_mgr.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rules/common_fun.h"
#include "rules/global.h"
#include "rules/lottery.h"
#include "server/area.h"

namespace qz::server {
namespace {

using platform::random::between;

constexpr int kCards = 9;
constexpr int kMostPicks = 3;
/// A little less than the quickest that a ball can fill.
constexpr int kLeastFillSeconds = 590;
constexpr int kSilverPerLevel = 100;

/// One pick more for each day in a row on which the player came. That number is also the row of
/// the table `Lottery` that the prizes come from.
void grantPicks(Role& role) {
    const Value memory = role.memory("lottery");
    const std::int64_t now = platform::clock::now();
    const bool cameYesterday =
        common_fun::isSameDay(memory["grantedAt"].asInt64(), now - time_mgr::kDay);
    const PlayerView player = role.player();
    const int picks = cameYesterday ? std::min(player.maxLotteryTimes() + 1, kMostPicks) : 1;
    player.setMaxLotteryTimes(picks);
    player.setLotteryTimes(picks);
    memory.set("grantedAt", now);
}

void pickCard(Request& request) {
    request.refuseInReply();
    const int card = request.number("id", 1, kCards);
    const PlayerView player = request.role.player();
    expect(player.lotteryTimes() > 0, "LimitReached");
    const settings::LotteryPrize* prize = drawLotteryPrize(player.maxLotteryTimes());
    expect(prize != nullptr, "Error");

    player.setLotteryTimes(player.lotteryTimes() - 1);
    request.role.give(prize->typeId, prize->count);
    request.replyOk("SC_LoadLotteryRet", Value::table({{"id", card},
                                                       {"count", player.lotteryTimes()},
                                                       {"typeId", prize->typeId},
                                                       {"prizeCount", prize->count}}));
}

int drawTip(int lv) {
    const auto* band = global::bandOf(global::MainPrize.Prize, lv);
    return band ? between(1, band->prizeInfo.at(MainPrizeType::Tips).last()) : 1;
}

/// Gives a prize of that kind, and returns its amount, its item id or the number of the tip.
int giveBallPrize(Role& role, MainPrizeType type) {
    const int lv = role.player().lv();
    int value = 0;
    switch (type) {
    case MainPrizeType::Money:
        value = kSilverPerLevel * between(lv + 5, 2 * lv + 10);
        role.addMoney(value);
        break;
    case MainPrizeType::Rmb:
        value = between(2, 8);
        role.addRmb(value);
        break;
    case MainPrizeType::Item:
        value = global::Card.Develop;
        role.give(value);
        break;
    case MainPrizeType::Stamina:
        value = between(1, 3);
        role.addStamina(value);
        break;
    case MainPrizeType::Energy:
        value = 1;
        role.addEnergy(value);
        break;
    case MainPrizeType::Tips:
        value = drawTip(lv);
        break;
    }
    return value;
}

void claimWaterBall(Request& request) {
    request.refuseInReply();
    const Value memory = request.role.memory("waterBall");
    const std::int64_t now = platform::clock::now();
    expect(now - memory["claimedAt"].asInt64() >= kLeastFillSeconds, "NotReady");
    memory.set("claimedAt", now);

    const auto type = static_cast<MainPrizeType>(
        between(toInt(MainPrizeType::Money), toInt(MainPrizeType::Tips)));
    const Value prize =
        Value::table({{"type", type}, {"value", giveBallPrize(request.role, type)}});
    request.replyOk("SC_MainPrizeRet", Value::table({{"prize", prize}}));
}

const AreaRegistration area({
    .name = "home",
    .requests = {{"CS_LoadLottery", {pickCard, "SC_LoadLotteryRet"}},
                 {"CS_MainPrize", {claimWaterBall, "SC_MainPrizeRet"}}},
    .onNewDay = grantPicks,
});

} // namespace
} // namespace qz::server
