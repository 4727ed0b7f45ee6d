// The short motions of a card that a skill's `cast` and `injuries` name by number.
#pragma once

#include <set>

#include "engine/action.h"
#include "screens/battle/playback/slot.h"

namespace qz::ui_combat {

/// Plays the effects side by side, or none of them when the card is moving already. A number that
/// names no effect plays nothing.
void executeArr(Slot& slot, const std::set<int>& effects);

/// The effect 8. A skill's row cannot give its time and scale, so there that number plays nothing.
void resize(engine::Node& card, double seconds, double scale);

/// A bounce of 40 points and back: down for the own side, otherwise up.
engine::Action bounce(bool ownSide);

/// Moves by `offset` and back, each way in that many seconds.
engine::Action thereAndBack(double seconds, Vec2 offset);

} // namespace qz::ui_combat
