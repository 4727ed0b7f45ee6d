#pragma once

#include "interface/widget.h"

namespace qz {

/// Puts the looping mark on the control `anim` of the component `StartButton`.
void markStartButton(CWidget& page);

} // namespace qz
