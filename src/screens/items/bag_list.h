// What the five lists of the bag, and other lists of items, have in common.
#pragma once

#include <string>
#include <string_view>

#include "interface/widget.h"
#include "rules/global_resources.h"
#include "rules/records/item.h"

namespace qz {

/// The rows of every list overlap by their transparent margins.
inline constexpr double kRowSpacing = -4;

/// For the enter() of a bag screen: marks its tab in the strip, and tells whether its list is to
/// be refilled from the first row rather than in place.
[[nodiscard]] bool enterBagTab(ItemType tab, std::string_view previous);

/// Hangs the looping "new" badge on a control, or takes it off.
void setNewBadge(Widget& holder, bool isNew, engine::Vec2 position);
bool hasNewBadge(const Widget& holder);
/// The badge of a row, on its `out_line`.
void drawNewMark(Widget& row, bool isNew);
/// The player has opened the item: clears the record's flag, here only, and the row's badge.
void markSeen(const ItemView& item, const ListView& list, int index);

/// Gives a button and its caption, the child `NAME_image` unless named, their normal or their grey
/// look. It takes taps in both.
void drawButtonLook(Widget& button, const global::TwoLooks& skin, const global::TwoLooks& caption,
                    bool normal, std::string_view captionName = {});

/// While a guide is at work, a touch on that button of a row no longer scrolls the list.
void holdStillWhileGuided(const ListView& list, std::string_view button);

/// "装备于" and the name of the card that wears the item; empty when none does.
std::string wearerText(const ItemView& item);

} // namespace qz
