// What the player can buy or exchange.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "consts/egame.h"
#include "settings/table.h"

namespace qz::settings {

/// The groups of shop entries.
inline constexpr std::string_view kGiftPackGroup = "礼包";
inline constexpr std::string_view kGoodsGroup = "道具";

struct ShopGiftRow {
    int id = 0;
    std::string name;
    std::string group;
    std::string desc;
    std::string icon;
    /// Premium currency when positive, silver when negative. At a `price` of 0 `sale` counts.
    int price = 0;
    int sale = 0;
    /// The purchases allowed per day; no limit unless positive.
    int limit = 0;
    /// Only a gift pack has more than one.
    std::vector<ItemCount> goods;
    /// The price of the n-th purchase of the day, for a limited entry.
    std::map<int, int> rmb;
};

inline constexpr Table<ShopGiftRow> ShopGifts{"ShopGifts"};

struct VipRightsRow {
    using Token = std::variant<double, std::string>;

    int level = 0;
    /// The total of premium currency bought that the level needs.
    int cost = 0;
    std::string desc;
    int money = 0;
    /// The lines of the level's gift, each cut at "#": an item id and a count.
    std::vector<std::vector<Token>> gift;
    /// The lines of the rights, cut the same way.
    std::vector<std::vector<Token>> right;

    /// The lines of the gift that are an item id and a count, both numbers, those whose count is 0
    /// included. Any other line gives nothing.
    std::vector<ItemCount> giftItems() const;
};

/// By VIP level, from 1.
inline constexpr Table<VipRightsRow> VipRights{"VipRights"};

/// An offer of the arena's point exchange.
struct MatchChangeRow {
    int id = 0;
    int typeId = 0;
    int num = 0;
    int point = 0;
    /// No limit unless positive.
    int limit = 0;
};

inline constexpr Table<MatchChangeRow> MatchChange{"MatchChange"};

struct SummonCardRow {
    int id = 0;
    std::string name;
    Quality quality{};
    int summon = 0;
    int get = 0;
};

/// By hero card: what the tavern offers.
inline constexpr Table<SummonCardRow> SummonCard{"SummonCard"};

} // namespace qz::settings
