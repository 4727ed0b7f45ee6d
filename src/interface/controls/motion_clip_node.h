#pragma once

#include "engine/animation.h"

namespace qz {

/// An animation that reports to a listener which may serve many nodes: the sender's id() and path()
/// tell them apart. For a single node, engine::Animation's own handlers are enough.
class CMotionClipNode : public engine::Animation {
public:
    /// Either routine may be left out.
    struct Listener {
        std::function<void(CMotionClipNode& sender, const std::string& label)> onAnimSectionEnd =
            {};
        std::function<void(CMotionClipNode& sender, const std::string& label, int eventId)>
            onTimeEvent = {};
    };

    CMotionClipNode(std::string_view fileName, int id, const Listener& listener);

    int id() const { return mId; }

private:
    int mId;
};

} // namespace qz
