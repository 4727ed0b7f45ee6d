#pragma once

#include <string_view>

/// The checks that stand before a feature or a purchase. Each tells the player what is missing.
///
///     if (!passesLevelGate(GameSet.ActivePlayerLv.WormHole, "虫洞%d级开放，请您尽快提升等级！"))
///         return;
///     if (!canAffordRmb(price, "星元不足 %d ,是否前往充值?"))
///         return;
namespace qz {

/// Whether the player has reached `level`, or has no level yet. If not, `toast` is shown, with the
/// level for its %d.
bool passesLevelGate(int level, std::string_view toast);
/// The same, with the usual toast after the feature's name.
bool passesFeatureGate(int level, std::string_view featureName);

/// Whether the player holds `price` of the premium currency. If not, the top-up screen is offered
/// with `question`, with the price for its %d if it has one.
bool canAffordRmb(int price, std::string_view question);

/// Queues a question whose yes leads to the top-up screen.
void offerTopUp(std::string_view question);
/// Queues a question whose yes leads to the item shop.
void offerItemShop(std::string_view question);

} // namespace qz
