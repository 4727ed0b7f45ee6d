#include "interface/controls/motion_clip_node.h"

namespace qz {

CMotionClipNode::CMotionClipNode(std::string_view fileName, int id, const Listener& listener)
    : Animation(fileName), mId(id) {
    if (const auto& ended = listener.onAnimSectionEnd)
        onSectionEnd([this, ended](const std::string& label) { ended(*this, label); });
    if (const auto& happened = listener.onTimeEvent)
        onTimeEvent([this, happened](const std::string& label, int eventId) {
            happened(*this, label, eventId);
        });
}

} // namespace qz
