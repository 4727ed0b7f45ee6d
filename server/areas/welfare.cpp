// Welfare bags and the monthly sign-in.
#include <algorithm>

#include "base/time_mgr.h"
#include "platform/clock.h"
#include "rules/common_fun.h"
#include "rules/sign_in.h"
#include "server/area.h"
#include "settings/system_tables.h"

namespace qz::server {
namespace {

using global::SignDay;

// Moves the welfare day on and restarts its online time. The sign-in record is renewed only on the
// first new day that the role sees in a month.
void startDay(Role& role) {
    const WealInfoView weal = role.player().wealInfo();
    weal.setDay(weal.day() + 1);
    weal.setTime(0);
    weal.get().ensure();

    const platform::clock::LocalTime today = platform::clock::localTime();
    // Year and month in one number, so May 2024 is 202405 and the same month of another year
    // differs.
    const Value month = today.year * 100 + today.month;
    const Value memory = role.memory("welfare");
    if (memory["signMonth"] == month)
        return;
    // Noted so that the later days of this month return above and keep their signs.
    memory.set("signMonth", month);
    const SignInfoView signs = role.player().signInfo();
    signs.clear();
    signs.setSignAdd(0);
    signs.signDay().ensure();
    signs.signBox().ensure();
}

void countOnlineTime(Role& role, std::int64_t seconds) {
    const WealInfoView weal = role.player().wealInfo();
    // Only time spent online counts, and it stops at one day's worth.
    if (role.online())
        weal.setTime(static_cast<int>(std::min(weal.time() + seconds, time_mgr::kDay)));
    // The client counts along, but drifts while its link is down or it is suspended.
    if (role.online() && seconds < time_mgr::kMinute)
        role.assumeKnown(PlayerView::kWealInfo);
    else
        role.resend(PlayerView::kWealInfo);
}

void claimBag(Request& request) {
    request.refuseInReply();
    const settings::WealBagRow* bag = settings::WealBag.find(request.number("id"));
    expect(bag != nullptr);
    const PlayerView player = request.role.player();
    // The rule gets the saved welfare record, level and VIP level, and its own code is passed on
    // as the reason for a refusal.
    const eopr::Code code =
        common_fun::isCanWealBag(bag->id, player.wealInfo().value(), player.lv(), player.vip());
    if (code != eopr::Ok)
        refuse(code);

    // The claim is stored with its time before the goods are given.
    player.wealInfo().get().set(bag->id, platform::clock::now());
    request.role.give(Prize{bag->money, bag->rmb, bag->goods});
    request.replyOk("SC_GetWealBagRet", Value::table({{"id", bag->id}}));
}

// The count and the VIP factor multiply each other: 3 days at a factor of 2 give the reward 6
// times.
void giveWithVipBonus(Role& role, const global::Reward& reward, int count = 1) {
    const global::Reward total =
        sign_in::multiplied(reward, count * SignDay.timesFor(role.player().vip()));
    role.give(Prize{total.money, total.rmb, total.items});
}

void signToday(Request& request) {
    const FlagMap days = request.role.player().signInfo().signDay();
    // Signs are kept by day of the month, which works because startDay clears them when the month
    // changes.
    const int today = platform::clock::localTime().day;
    expect(!days.get(today), "AlreadyClaimed");
    days.set(today);
    giveWithVipBonus(request.role, SignDay.DayPrize);
}

void makeUpDays(Request& request) {
    request.refuseInReply();
    const SignInfoView signs = request.role.player().signInfo();
    const int today = platform::clock::localTime().day;
    const int days = request.number("num", 1);
    // No more days can be bought than were missed so far this month.
    expect(days <= std::ssize(sign_in::missedDays(signs, today)), "LimitReached");

    // The price is worked out from the record as it stands before makeUp changes it.
    const int price = sign_in::makeUpPrice(signs, days);
    // Paid before the days are marked, so that a refused payment leaves the signs as they were.
    request.role.payRmb(price);
    sign_in::makeUp(signs, today, days);
    giveWithVipBonus(request.role, SignDay.DayPrize, days);
    request.replyOk("SC_SignAddRet", Value::table({{"num", days}, {"rmb", price}}));
}

void openBox(Request& request) {
    request.refuseInReply();
    // The prize table's last key is the upper bound, so a longer table opens more boxes without a
    // change here.
    const int box = request.number("id", 1, SignDay.SignPrize.last());
    const SignInfoView signs = request.role.player().signInfo();
    expect(!signs.signBox().get(box), "AlreadyClaimed");
    // Kept apart from the check above, so the client can tell a box already opened from one not
    // yet earned.
    expect(sign_in::canOpenBox(signs, box), "ConditionNotMet");

    signs.signBox().set(box);
    giveWithVipBonus(request.role, SignDay.SignPrize.at(box));
    request.replyOk("SC_SignPrizeRet", Value::table({{"id", box}}));
}

// Handlers that call refuseInReply are listed with the message that carries their refusals.
// signToday does neither, and sends no reply of its own.
const AreaRegistration area({
    .name = "welfare",
    .requests = {{"CS_GetWealBag", {claimBag, "SC_GetWealBagRet"}},
                 {"CS_SignDay", signToday},
                 {"CS_SignAdd", {makeUpDays, "SC_SignAddRet"}},
                 {"CS_SignPrize", {openBox, "SC_SignPrizeRet"}}},
    .onNewDay = startDay,
    .onTime = countOnlineTime,
});

} // namespace
} // namespace qz::server
