/*
 * Each node enters a module-wide set in its constructor and leaves it in its destructor, and wraps
 * the listener's routines so that they are handed the node itself. effectOnce builds on this with
 * a listener that removes its sender when a section ends.
 */
#include "interface/controls/motion_clip_node.h"

#include <set>

#include "base/import.h"
#include "base/log.h"

namespace qz {
namespace {

struct Registry {
    std::set<const CMotionClipNode*> nodes;
};

const Module<Registry> registry("interface.controls.motion_clip_node");

} // namespace

CMotionClipNode::CMotionClipNode(std::string_view fileName, int id, const Listener& listener)
    : Animation(fileName), mId(id) {
    registry->nodes.insert(this);
    // The closure keeps its own copy of the routine, so the listener may be a temporary, as it is
    // in effectOnce. An empty routine is not hooked up at all.
    if (const auto& ended = listener.onAnimSectionEnd)
        onSectionEnd([this, ended](const std::string& label) { ended(*this, label); });
    if (const auto& happened = listener.onTimeEvent)
        onTimeEvent([this, happened](const std::string& label, int eventId) {
            happened(*this, label, eventId);
        });
}

// erase returns how many entries it removed, so 0 while the registry is live means this node was
// not in it.
CMotionClipNode::~CMotionClipNode() {
    // The registry goes at shutdown, perhaps before the last nodes.
    if (Registry* live = registry.peek(); live && live->nodes.erase(this) == 0)
        log::error("The animation %s was never registered", path());
}

namespace motion_clip_node {

engine::Owned<CMotionClipNode> effectOnce(std::string_view fileName, std::function<void()> onEnd) {
    return engine::make<CMotionClipNode>(
        fileName, 0,
        CMotionClipNode::Listener{
            .onAnimSectionEnd = [onEnd = std::move(onEnd)](CMotionClipNode& sender,
                                                           const std::string&) {
                sender.remove();
                if (onEnd)
                    onEnd();
            }});
}

std::size_t registered() {
    return registry->nodes.size();
}

} // namespace motion_clip_node

} // namespace qz
