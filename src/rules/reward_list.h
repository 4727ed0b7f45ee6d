#pragma once

#include "rules/records/prize.h"

namespace qz {

/// A prize as the reward popup lists it: the items, then silver and the premium currency under
/// their item ids. Entries without an amount are left out.
std::vector<settings::ItemNum> rewardList(const PrizeView& prize);

/// The same for a top-up, which lists both currencies whatever their amounts.
std::vector<settings::ItemNum> purchaseRewardList(const PrizeView& prize);

} // namespace qz
