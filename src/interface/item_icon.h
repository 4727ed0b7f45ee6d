#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "consts/egame.h"

namespace qz {

namespace engine {
class Widget;
}
namespace settings {
struct ItemRow;
}

/// How an item is framed. Heroes and their souls get the hero frame and their element's badge.
struct ItemLook {
    std::string frame;
    std::string badge; ///< empty for none
};

/// Whether equipment gets its own frame or the one of every other item.
enum class EquipFrame { Plain, Own };

ItemLook lookOf(const settings::ItemRow& item, EquipFrame equipFrame = EquipFrame::Own);

/// Draws any item into the component `ItemIcon` or `NamedItemIcon`, or into any control that has
/// some of their children: `image`, `out_line`, `prop` (the badge), `num` and `name`. Without a
/// count, `num` is hidden. An id without a row is drawn as an unknown item.
void drawItemIcon(engine::Widget& icon, int typeId,
                  std::optional<std::int64_t> count = std::nullopt,
                  EquipFrame equipFrame = EquipFrame::Own);

/// Writes an item's name in the colour of its quality.
void drawItemName(engine::Widget& label, const settings::ItemRow& item);

/// Lights the first `lit` of the stars `star01`, `star02`, ... anywhere below `parent` (the
/// component `StarRow`), and darkens the rest.
void drawStars(engine::Widget& parent, int lit);

} // namespace qz
