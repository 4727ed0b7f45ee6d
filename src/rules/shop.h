// The prices and daily limits of the shop. A price above 0 is in the premium currency, one below 0
// in silver.
#pragma once

#include <cstdint>

#include "rules/records/player.h"
#include "settings/shop_tables.h"

namespace qz::shop {

/// The most units of one purchase, for an entry without a daily limit.
inline constexpr int kMostAtOnce = 99;

/// Whether a Unix time lies in the shop's present day, which runs in UTC+8.
bool isToday(std::int64_t time);

/// Counts `num` more purchases today.
void countPurchase(const ShopLimitView& record, int num);

/// One shop entry as it stands today for one buyer. Make it anew for each use.
class Offer {
public:
    explicit Offer(const settings::ShopGiftRow& row, const PlayerView& buyer = player());

    bool isLimited() const { return mRow.limit > 0; }
    bool isSoldOut() const { return isLimited() && cap() <= 0; }
    /// The most units that one purchase can have now.
    int cap() const { return isLimited() ? mRow.limit - mBought : kMostAtOnce; }

    /// The price of the next `count` units.
    std::int64_t total(int count) const;
    bool canPay(std::int64_t price) const;
    /// The count that the quantity box's "max" gives from `count`: the largest count within the
    /// cap that the buyer can pay for when `count` is affordable, and one below `count` when it is
    /// not; at least 1.
    int mostAffordableFrom(int count) const;

private:
    /// The price of the day's purchase number `purchase`.
    std::int64_t unitPrice(int purchase) const;

    const settings::ShopGiftRow& mRow;
    PlayerView mBuyer;
    int mBought = 0;
};

} // namespace qz::shop
