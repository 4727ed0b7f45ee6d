/*
 * Builds pictures from image files: pictureNode is a Sprite in the node hierarchy, while
 * pictureFrame is a bare image without a parent.
 */
#include "base/import.h"
#include "engine/sprite.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

Product createPicture(const Value& options) {
    // The rectangle is optional here and the whole image stands in for it; createFrame() insists
    // on one.
    return make<Sprite>(imageOf(required(options, "fileName"), options["rectMake"]));
}

Product createFrame(const Value& options) {
    const Value rect = required(options, "rectMake");
    return imageOf(required(options, "fileName"), rect);
}

struct Types {
    Types() {
        registerLoader("pictureNode", {"tintNode"}, createPicture, readNothing);
        registerLoader("pictureFrame", {}, createFrame, readNothing);
    }
};
const Module<Types> types("interface.builder.parsers.parse_sprite");

} // namespace
} // namespace qz::ui_loader
