#pragma once

#include "base/frame_clock.h"

namespace qz::main_frame {

/// One frame of the game: the timers, the screens, the popups, the tutorial, then the housekeeping.
void process(double elapsed);

} // namespace qz::main_frame
