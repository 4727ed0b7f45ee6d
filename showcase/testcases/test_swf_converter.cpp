/*
 * Plays one clip four times, once in each quarter of the screen, with the mirroring that suits its
 * side. The two listeners keep each clip switching between its sections and print its time events.
 */
#include "core/console.h"
#include "core/format.h"
#include "interface/controls/motion_clip_node.h"
#include "showcase/testcases/cases.h"

namespace qz::showcase::test_swf_converter {

using namespace engine;

namespace {

// Alternates the two sections without end: "idle" leads to "active", and any other label back to
// "idle".
void onAnimSectionEnd(CMotionClipNode& fish, const std::string& label) {
    fish.play(label == "idle" ? "active" : "idle");
}

void onTimeEvent(CMotionClipNode& fish, const std::string& label, int eventId) {
    core::print(format("onTimeEvent\t%d\t%s\t%d", fish.id(), label, eventId));
}

/// One animation as drawn, and in its three mirror images.
class CFlipAnimScene : public GreyScene {
public:
    CFlipAnimScene() {
        int id = 0;
        // Gives id 0 to the lower left, unmirrored, 1 to the lower right, 2 to the upper left and
        // 3 to the upper right, which is flipped both ways.
        for (const bool upper : {false, true}) {
            for (const bool right : {false, true})
                addFish(id++, right, upper);
        }
    }

private:
    void addFish(int id, bool right, bool upper) {
        auto& fish = add<CMotionClipNode>("scripts/showcase/images/flashs/fish.sam", id,
                                          CMotionClipNode::Listener{onAnimSectionEnd, onTimeEvent});
        fish.setPosition(kDesignSize.width * (right ? 0.75 : 0.25),
                         kDesignSize.height * (upper ? 0.75 : 0.25));
        fish.setFlipX(right);
        fish.setFlipY(upper);
        // Starts the cycle; from here on, the end of one section starts the next.
        fish.play("idle");
    }
};

} // namespace

CaseScene test() {
    return {make<CFlipAnimScene>()};
}

} // namespace qz::showcase::test_swf_converter
