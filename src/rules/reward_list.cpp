/*
 * Flattens a prize into rows, items first and then the two currencies.
 */
#include "rules/reward_list.h"

#include "consts/game_set.h"

namespace qz {

std::vector<settings::ItemNum> rewardList(const PrizeView& prize) {
    std::vector<settings::ItemNum> rewards = purchaseRewardList(prize);
    // Only currency rows can fall out here, because items without an amount were already skipped:
    // 50 silver and 0 premium leave one row.
    std::erase_if(rewards, [](const settings::ItemNum& reward) { return reward.num <= 0; });
    return rewards;
}

std::vector<settings::ItemNum> purchaseRewardList(const PrizeView& prize) {
    std::vector<settings::ItemNum> rewards;
    for (const ItemCount& item : prize.items())
        if (item.count > 0)
            rewards.push_back({item.id, item.count});
    rewards.push_back({GameSet.MoneyId, Value(prize.money()).asInt()});
    rewards.push_back({GameSet.GoldId, Value(prize.rmb()).asInt()});
    return rewards;
}

} // namespace qz
