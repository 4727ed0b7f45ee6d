// The entries of the gift-pack shop and the goods shop.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/widget.h"
#include "settings/shop_tables.h"

namespace qz::shop {

using Entries = std::vector<const settings::ShopGiftRow*>;

/// By rising id.
Entries entriesOf(std::string_view group);

/// Fills the component `ShopRow`, whose parameter `limitCaption` is given again here.
void drawRow(engine::Widget& row, const settings::ShopGiftRow& info, Quality frame,
             std::string_view limitCaption);

} // namespace qz::shop
