#pragma once

#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"

/// Turns the placeholders of a layout into live controls.
namespace qz::ui_helper {

/// Replaces a placeholder (a path in a screen, or a direct child of a plain control) by a recycled
/// list of the same name and place. Its slots are copies of the layout `slotLayout`, named
/// "slot_1", "slot_2"...: `count` of them, or with 0 enough to cover the view. With `slotNames`
/// they are those children of one copy instead. Screens usually go through CWidget::bindList.
engine::ListView& createListView(engine::Widget& widget, std::string_view panelName,
                                 std::string_view slotLayout, double space,
                                 engine::Direction dir = engine::Direction::Vertical, int count = 0,
                                 const std::vector<std::string>& slotNames = {});

/// Replaces a placeholder by an edit box of its name and size, at the origin of its parent (the
/// layout kind `Input` gives it a parent of its own). `tag` shows while the box is empty.
engine::EditBox& createEditBox(engine::Widget& inputCtrl,
                               std::string_view tag = "input:", std::string_view text = {},
                               int maxLength = 0, bool isPassWord = false,
                               engine::EditBox::Delegate callback = {});

} // namespace qz::ui_helper
