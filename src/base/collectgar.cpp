/*
 * Derives a step multiplier from how the heap size compares with the highest and lowest sizes seen
 * so far.
 */
#include "base/collectgar.h"

#include "base/import.h"

#include <algorithm>

namespace qz::collectgar {
namespace {

struct State {
    Collector collector;
    double highest = 0;
    double lowest = 1'000'000;
    int multiplier = 200;
};
const Module<State> state("collectgar");

} // namespace

void setCollector(Collector collector) {
    state->collector = std::move(collector);
}

void memCollectGarbage(const Pacing& pacing) {
    if (!pacing.allow_step || !state->collector.step)
        return;
    const double size = state->collector.heapKilobytes();
    state->highest = std::max(state->highest, size);
    state->lowest = std::min(state->lowest, size);
    if (state->highest - size < pacing.gcstep_threshold)
        state->multiplier = pacing.gcstep_uplimit;
    // Tested second, so the default wins when both hold, as while peak and floor are still close.
    // Between the two zones the previous multiplier stays.
    if (size - state->lowest < pacing.gcstep_threshold)
        state->multiplier = pacing.gcstep_default;
    state->collector.step(state->multiplier);
}

} // namespace qz::collectgar
