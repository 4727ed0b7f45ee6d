#pragma once

namespace qz::main_frame {

/// The frame clock: the seconds that all frames so far have taken, and -1
/// before the first.
double nowTick();

/// Adds a frame to the clock. The frame driver calls it; so does a test that
/// has none.
void advanceClock(double elapsed);

} // namespace qz::main_frame
