#include "rules/shop.h"

#include <algorithm>

#include "base/time_mgr.h"
#include "core/saturating.h"
#include "platform/clock.h"

namespace qz::shop {

bool isToday(std::int64_t time) {
    return time_mgr::getDayByTime(time) == time_mgr::getDayByTime(platform::clock::now());
}

void countPurchase(const ShopLimitView& record, int num) {
    if (!isToday(record.tm())) {
        record.setTm(platform::clock::now());
        record.setTimes(0);
    }
    // A purchase never takes from the count: a negative one from the server reopens nothing.
    record.setTimes(addSat(record.times(), std::max(num, 0)));
}

Offer::Offer(const settings::ShopGiftRow& row, const PlayerView& buyer) : mRow(row), mBuyer(buyer) {
    if (const ShopLimitView record = buyer.shopLimits().at(row.id); isToday(record.tm()))
        mBought = std::max(record.times(), 0);
}

std::int64_t Offer::total(int count) const {
    const std::int64_t flat = mRow.price == 0 ? mRow.sale : mRow.price;
    std::int64_t sum = flat * std::max(count, 0);
    if (isLimited())
        for (const auto& [purchase, price] : mRow.rmb)
            if (purchase > mBought && purchase - mBought <= count)
                sum += price - flat;
    return sum;
}

bool Offer::canPay(std::int64_t price) const {
    return price >= 0 ? price <= mBuyer.rmb() : -price <= mBuyer.money();
}

std::int64_t Offer::unitPrice(int purchase) const {
    if (isLimited())
        if (const auto price = mRow.rmb.find(purchase); price != mRow.rmb.end())
            return price->second;
    return mRow.price == 0 ? mRow.sale : mRow.price;
}

int Offer::mostAffordableFrom(int count) const {
    // The total is carried along, one unit's price at a time.
    for (std::int64_t sum = total(count);; sum += unitPrice(addSat(mBought, count))) {
        if (sum != 0) {
            if (!canPay(sum)) {
                --count;
                break;
            }
            ++count;
        } else if (unitPrice(addSat(mBought, count)) == 0) {
            // Nothing counted costs anything, so the count can go as far as the cap.
            count = cap();
            break;
        }
        if (count > cap()) {
            count = cap();
            break;
        }
    }
    return std::max(count, 1);
}

} // namespace qz::shop
