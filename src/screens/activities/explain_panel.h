#pragma once

#include <string_view>

#include "interface/widget.h"

namespace qz {

/// The box of an explanation, hidden in the screen's panel `view`.
Widget& loadExplanation(CWidget& screen);

/// Makes a screen's button `explain` open a box with a text. Returns the box, which lies hidden in
/// the screen's panel `view`.
Widget& addExplanation(CWidget& screen, std::string_view text);

} // namespace qz
