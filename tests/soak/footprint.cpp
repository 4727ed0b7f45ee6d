#include "soak/footprint.h"

#include "core/format.h"
#include "interface/widget.h"
#include "platform/memory.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qz::soak {
namespace {

/// A screen whose contents merely vary sets a new peak about ln(n) times in n samples.
constexpr int kMostPeaks = 12;
/// Over the second half of a run. The server shares the heap, and its roles and their bags grow.
constexpr double kMostHeapGrowth = 0.10;
/// With fewer, screens are still being built in the second half.
constexpr std::size_t kSamplesToJudgeHeap = 60;

double heapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#else
    return platform::heapKilobytes() / 1024;
#endif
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

void Footprint::measure(engine::Director& director) {
    director.trimCaches();
    mSamples.push_back({engine::Node::liveCount(), heapMegabytes()});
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
    const double halfway = mSamples[mSamples.size() / 2].heapMegabytes;
    const double last = mSamples.back().heapMegabytes;
    if (last > halfway * (1 + kMostHeapGrowth))
        found.push_back(format("the heap grew from %.1f to %.1f MB", halfway, last));
    return found;
}

std::string Footprint::summary() const {
    constexpr std::size_t kQuarters = 4;
    std::string text = "nodes and heap at each quarter:";
    for (std::size_t quarter = 1; quarter <= kQuarters && !mSamples.empty(); ++quarter) {
        const Sample& sample = mSamples[(mSamples.size() - 1) * quarter / kQuarters];
        text += format(" %d/%.1fMB", sample.nodes, sample.heapMegabytes);
    }
    return text;
}

} // namespace qz::soak
