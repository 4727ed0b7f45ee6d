#pragma once

#include "core/value.h"

namespace qz::initbattle {

/// The report of the battle that opens the story: the night on which the stars went out.
Value InitBattle();

} // namespace qz::initbattle
