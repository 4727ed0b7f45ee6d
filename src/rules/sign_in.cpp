/*
 * Works out the missed days, make-up prices, boxes and rewards of the sign-in from the player's
 * record and the settings. Price and make-up share the counter of days already made up, so ask for
 * the price before making up: afterwards the counter has moved on to later prices.
 */
#include "rules/sign_in.h"

#include "core/format.h"
#include "core/saturating.h"
#include "settings/item_tables.h"

namespace qz::sign_in {

using global::SignDay;

int monthLength(int year, int month) {
    const bool isLeapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return global::monthDays.at(month) + (month == 2 && isLeapYear ? 1 : 0);
}

std::vector<int> missedDays(const SignInfoView& signs, int today) {
    std::vector<int> missed;
    // Today itself is not missed yet, so on day 1 the list is empty.
    for (int day = today - 1; day >= 1; --day)
        if (!signs.signDay().get(day))
            missed.push_back(day);
    return missed;
}

int makeUpPrice(const SignInfoView& signs, int days) {
    const std::int64_t bought = signs.signAdd();
    int price = 0;
    // The price follows the running number of the make-up: with 2 bought, 3 more days cost entries
    // 3, 4 and 5.
    for (int day = 1; day <= days; ++day)
        price += SignDay.SignAddRmb[bought + day];
    return price;
}

void makeUp(const SignInfoView& signs, int today, int days) {
    // The list is complete before the first day is signed, so signing does not disturb the loop.
    for (const int day : missedDays(signs, today)) {
        if (days-- <= 0)
            break;
        signs.signDay().set(day);
        signs.setSignAdd(addSat(signs.signAdd(), 1));
    }
}

bool canOpenBox(const SignInfoView& signs, int box) {
    return signs.signDay().count() >= box * kDaysPerBox && !signs.signBox().get(box);
}

global::Reward multiplied(global::Reward reward, int times) {
    reward.money *= times;
    reward.rmb *= times;
    for (auto& [id, count] : reward.items)
        count *= times;
    return reward;
}

std::string rewardToast(int days, int vip) {
    // Widened before multiplying, so that the products below are computed in 64 bits.
    const std::int64_t times = std::int64_t{days} * SignDay.timesFor(vip);
    const global::Reward& daily = SignDay.DayPrize;
    std::string text = "恭喜你获得";
    if (daily.rmb > 0)
        text += format("%d星元", times * daily.rmb);
    if (daily.money > 0)
        text += format("%d银币", times * daily.money);
    for (const auto& [id, count] : daily.items)
        text += format("%d个%s", times * count, settings::Item.at(id).name);
    return text;
}

} // namespace qz::sign_in
