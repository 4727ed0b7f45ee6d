/*
 * Keeps hidden, additive sprites as children of a picture, tagged 1, 2, 3 and so on. The tags are
 * the sole record of them: running and hiding walk up from 1 and stop at the first missing tag, so
 * the tags must have no gap.
 */
#include "screens/heroes/light_copies.h"

#include "engine/sprite.h"

namespace qz {

void setLightCopies(engine::Node& picture, const std::string& image, int count) {
    // The first copy stands for all: if it has this image nothing is rebuilt, even for another
    // count.
    const auto* first = dynamic_cast<engine::Sprite*>(picture.childByTag(1));
    if (first && first->image().path() == image)
        return;
    for (int tag = 1; tag <= count; ++tag) {
        picture.removeChildByTag(tag);
        auto& copy = picture.adopt(engine::make<engine::Sprite>(image), tag);
        copy.setTag(tag);
        copy.setAnchor(engine::kAnchorBottomLeft);
        copy.setAdditive(true);
        copy.setVisible(false);
    }
}

void runLightCopies(const engine::Node& picture, const engine::Action& action) {
    for (int tag = 1; engine::Node* copy = picture.childByTag(tag); ++tag) {
        copy->stopAllActions();
        copy->setVisible(true);
        copy->run(action);
    }
}

void hideLightCopies(const engine::Node& picture) {
    for (int tag = 1; engine::Node* copy = picture.childByTag(tag); ++tag)
        copy->setVisible(false);
}

} // namespace qz
