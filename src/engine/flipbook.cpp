/*
 * Turns a list of pictures into a timed action that picks the frame from its progress.
 */
#include "engine/flipbook.h"

#include "engine/action_run.h"
#include "engine/sprite.h"

#include <algorithm>

namespace qz::engine {

Action Flipbook::play(double secondsPerFrame) const {
    if (frames.empty())
        return {};
    const auto count = static_cast<double>(frames.size());
    // The action carries its own copy of the frames, so it can outlive the Flipbook.
    const Change showFrame = [pictures = frames, count](Node& node, double progress) {
        // With 4 frames, progress 0.5 shows frame 2; progress 1 gives 4, which the clamp lowers to
        // 3.
        const auto frame = static_cast<std::size_t>(std::clamp(progress * count, 0.0, count - 1));
        dynamic_cast<Sprite&>(node).setImage(pictures[frame]);
    };
    return timedAction(count * secondsPerFrame, [showFrame](Node&) { return showFrame; });
}

} // namespace qz::engine
