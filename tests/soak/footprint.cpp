#include "soak/footprint.h"

#include "core/format.h"
#include "interface/widget.h"
#include "rules/records/collection.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "rules/records/social.h"

namespace qz::soak {
namespace {

/// A screen whose contents merely vary sets a new peak about ln(n) times in n samples.
constexpr int kMostPeaks = 12;
/// Of the client's own heap, over the second half of a run.
constexpr double kMostHeapGrowth = 0.10;
/// With fewer, screens are still being built in the second half.
constexpr std::size_t kSamplesToJudgeHeap = 60;

constexpr double kMegabyte = 1024 * 1024;

/// What the client's records of the role take: the heap that an exact copy of them takes up. Bags
/// and mail fill with what play earns, and nothing in the game bounds them.
double recordMegabytes() {
    const double before = driver::heapBytes();
    const std::vector<Value> copies = {player().value().clone(), bags().value().clone(),
                                       collection().value().clone(), mails().value().clone()};
    return (driver::heapBytes() - before) / kMegabyte;
}

std::size_t treeSize(const engine::Node& node) {
    std::size_t size = 1;
    for (const engine::Node* child : node.children())
        size += treeSize(*child);
    return size;
}

std::map<std::string, std::size_t> nodesByScreen(const engine::Node& scene) {
    std::map<std::string, std::size_t> counts;
    for (const engine::Node* child : scene.children()) {
        const auto* screen = dynamic_cast<const CWidget*>(child);
        const bool named = screen && !screen->getLayoutName().empty();
        counts[named ? screen->getLayoutName() : "the popups"] += treeSize(*child);
    }
    counts["what is outside the scene"] = engine::Node::liveCount() - treeSize(scene);
    return counts;
}

} // namespace

void Footprint::measure(engine::Director& director, const driver::MemoryLink& link) {
    director.trimCaches();
    mSamples.push_back({engine::Node::liveCount(), driver::heapBytes() / kMegabyte,
                        link.serverHeapBytes() / kMegabyte, recordMegabytes()});
    for (const auto& [name, nodes] : nodesByScreen(director.scene())) {
        Peak& peak = mPeaks.try_emplace(name, Peak{nodes, nodes}).first->second;
        if (nodes > peak.nodes)
            peak = {peak.first, nodes, peak.timesRaised + 1};
    }
}

std::vector<std::string> Footprint::leaks() const {
    std::vector<std::string> found;
    for (const auto& [name, peak] : mPeaks)
        if (peak.timesRaised > kMostPeaks)
            found.push_back(format("the nodes of %s rose %d times, from %d to %d", name,
                                   peak.timesRaised, peak.first, peak.nodes));
    if (mSamples.size() < kSamplesToJudgeHeap)
        return found;
    const double halfway = mSamples[mSamples.size() / 2].ownMegabytes();
    const double last = mSamples.back().ownMegabytes();
    if (last > halfway * (1 + kMostHeapGrowth))
        found.push_back(format("the client's heap, less its records, grew from %.1f to %.1f MB",
                               halfway, last));
    return found;
}

std::string Footprint::summary() const {
    constexpr std::size_t kQuarters = 4;
    std::string nodes = "nodes and heap at each quarter:";
    std::string shares = "the server's, the client's records and the rest:";
    for (std::size_t quarter = 1; quarter <= kQuarters && !mSamples.empty(); ++quarter) {
        const Sample& sample = mSamples[(mSamples.size() - 1) * quarter / kQuarters];
        nodes += format(" %d/%.1fMB", sample.nodes, sample.heapMegabytes);
        shares += format(" %.1f+%.1f+%.1fMB", sample.serverMegabytes, sample.recordMegabytes,
                         sample.ownMegabytes());
    }
    return nodes + "\n" + shares;
}

} // namespace qz::soak
