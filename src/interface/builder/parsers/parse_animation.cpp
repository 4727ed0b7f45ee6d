/*
 * Builds a Flipbook from a description whose frames are either rectangles of one sheet or separate
 * image files. The result is no node, so the type has no parent and its reader does nothing.
 */
#include "base/import.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

Product createFlipbook(const Value& options) {
    Flipbook flipbook;
    // The sheet form wins if both are given. With only one of its two keys, the file list is
    // needed instead.
    if (hasAll(options, {"spriteFrameWithTexture", "spriteRect"})) {
        for (const Value& rect : options["spriteRect"].sequence())
            flipbook.frames.push_back(imageOf(options["spriteFrameWithTexture"], rect));
        return flipbook;
    }
    require(options.has("spriteFrameWithFileName"),
            "frameAnimation must have feild - spriteFrameWithTexture or spriteFrameWithFileName");
    for (const Value& file : options["spriteFrameWithFileName"].sequence())
        flipbook.frames.push_back(imageOf(file));
    return flipbook;
}

struct Types {
    Types() { registerLoader("frameAnimation", {}, createFlipbook, readNothing); }
};
const Module<Types> types("interface.builder.parsers.parse_animation");

} // namespace
} // namespace qz::ui_loader
