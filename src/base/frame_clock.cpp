/*
 * Keeps the running sum of frame times in module state, where advanceClock() writes it and
 * nowTick() reads it.
 */
#include "base/frame_clock.h"

#include "base/import.h"

namespace qz::main_frame {
namespace {

constexpr double kBeforeFirstFrame = -1;

struct State {
    double nowTick = kBeforeFirstFrame;
};
const Module<State> state("base.frame_clock");

} // namespace

double nowTick() {
    return state->nowTick;
}

void advanceClock(double elapsed) {
    // The first frame replaces the -1 rather than adding to it: 0.5 gives 0.5, not -0.5.
    state->nowTick = state->nowTick == kBeforeFirstFrame ? elapsed : state->nowTick + elapsed;
}

} // namespace qz::main_frame
