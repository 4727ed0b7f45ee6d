#pragma once

#include <functional>

#include "engine/animation.h"

namespace qz {

/// An animation that reports to a listener which may serve many nodes: the sender's id() and path()
/// tell them apart. Every node is in the module's registry for as long as it exists.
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
    ~CMotionClipNode() override;

    int id() const { return mId; }

private:
    int mId;
};

namespace motion_clip_node {

/// A node that plays its section "effect" once, removes itself when that ends and then calls
/// `onEnd`.
engine::Owned<CMotionClipNode> effectOnce(std::string_view fileName, std::function<void()> onEnd);

/// The nodes that exist now.
std::size_t registered();

} // namespace motion_clip_node

} // namespace qz
