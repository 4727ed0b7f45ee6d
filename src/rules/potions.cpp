/*
 * Compares the potions drunk with the VIP level's limit; a kind without an entry is below it.
 */
#include "rules/potions.h"

#include "rules/global.h"

namespace qz {

bool isBelowPotionCap(const PlayerView& drinker, ToolRegainAttrType kind) {
    const std::optional<int> drunk = drinker.useItemInfo().find(kind);
    return !drunk || *drunk < global::ItemVipUseTimes[kind][drinker.vip()];
}

} // namespace qz
