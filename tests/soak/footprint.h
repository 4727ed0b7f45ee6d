#pragma once

#include "driver/memory_link.h"
#include "engine/director.h"

#include <map>
#include <string>
#include <vector>

namespace qz::soak {

/// Watches the nodes and the heap over a run. Screens are built on first use and stay, so the
/// totals rise at first; a leak is what goes on rising. The client shares the heap with the local
/// server, and both keep the role's records, which grow with what play earns: the heap is judged
/// without what the server's work left on it, and without what a copy of the client's records
/// takes.
class Footprint {
public:
    /// Call it at like moments, such as after each login.
    void measure(engine::Director& director, const driver::MemoryLink& link);

    std::vector<std::string> leaks() const;
    std::string summary() const;

private:
    struct Sample {
        std::size_t nodes = 0;
        double heapMegabytes = 0;
        double serverMegabytes = 0;
        double recordMegabytes = 0;
        /// The client's, less its records: what is judged.
        double ownMegabytes() const { return heapMegabytes - serverMegabytes - recordMegabytes; }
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
