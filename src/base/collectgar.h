#pragma once

#include <functional>

/// Paces the release of unused cached assets: hard while the heap is near its
/// peak, gently while it is near its floor, one step in each frame.
namespace qz::collectgar {

struct Pacing {
    bool allow_step = true;
    double gcstep_threshold = 10000; ///< kilobytes
    int gcstep_uplimit = 1000;
    int gcstep_default = 200;
};

struct Collector {
    std::function<double()> heapKilobytes;
    /// Does an amount of work that grows with the multiplier.
    std::function<void(int stepMultiplier)> step;
};

void setCollector(Collector collector);

/// One step.
void memCollectGarbage(const Pacing& pacing);

} // namespace qz::collectgar
