// The entries of the gift-pack shop and the goods shop, and the slots of the shops' lists.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/widgets/list_view.h"
#include "settings/shop_tables.h"

namespace qz::shop {

using Entries = std::vector<const settings::ShopGiftRow*>;

/// By rising id.
Entries entriesOf(std::string_view group);

/// Fills the component `ShopRow`, whose parameter `limitCaption` is given again here.
void drawRow(engine::Widget& row, const settings::ShopGiftRow& info, Quality frame,
             std::string_view limitCaption);

/// Answers a slot event of a shop's list, for the screen's own handler of them: the slot keeps its
/// data index and is drawn with `updateChild`, and it is reported filled when the index lies among
/// the list's rows, else not.
void answerSlot(engine::ListView& list, engine::WidgetEvent event,
                const std::function<void(engine::Widget&, int)>& updateChild);

} // namespace qz::shop
