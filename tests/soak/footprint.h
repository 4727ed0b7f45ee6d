#pragma once

#include "engine/director.h"

#include <map>
#include <string>
#include <vector>

namespace qz::soak {

/// Watches the nodes and the heap over a run. Screens are built on first use and stay, so the
/// totals rise at first; a leak is what goes on rising.
class Footprint {
public:
    /// Call it at like moments, such as after each login.
    void measure(engine::Director& director);

    std::vector<std::string> leaks() const;
    std::string summary() const;

private:
    struct Sample {
        std::size_t nodes = 0;
        double heapMegabytes = 0;
    };
    struct Peak {
        std::size_t first = 0;
        std::size_t nodes = 0;
        int timesRaised = 0;
    };

    std::vector<Sample> mSamples;
    /// By screen; also of the popups, and of the nodes outside the scene.
    std::map<std::string, Peak> mPeaks;
};

} // namespace qz::soak
