#pragma once

#include "engine/widgets/widget.h"

/// The pop-in of an item's detail panel; there is none while a tutorial runs.
namespace qz::infor {

/// Each grows one child of `panel`: "equip", "skill" and "tools".
void euqipInforMove(engine::Widget& panel);
void skillInforMove(engine::Widget& panel);
void toolsInforMove(engine::Widget& panel);

} // namespace qz::infor
