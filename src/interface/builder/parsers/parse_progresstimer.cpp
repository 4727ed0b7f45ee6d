/*
 * Builds a sprite that shows a percentage of its image. The creator takes the kind and the image,
 * and the reader sets the percentage and direction, then the colour and common properties.
 */
#include "base/import.h"
#include "engine/sprite.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

/// A progress sprite keeps its kind for life, so that is read here.
Product createProgress(const Value& options) {
    require(options.has("sprite"), "options.sprite is a nil");
    Owned<ProgressSprite> progress = make<ProgressSprite>(
        "", choiceOf(options, "progressTimerType", ProgressSprite::Kind::Vertical));
    // `rect` may be absent, and the whole image is then used.
    progress->setImage(imageOf(options["sprite"], options["rect"]));
    return progress;
}

void readProgress(Node& node, const Value& options) {
    auto& progress = dynamic_cast<ProgressSprite&>(node);
    if (options.has("fPercentage"))
        progress.setPercent(options["fPercentage"].asNumber());
    // Two names for one setting, of which the later wins: `reverse` true with `reverseDirection`
    // false ends up not reversed.
    for (const char* key : {"reverse", "reverseDirection"}) {
        if (options.has(key))
            progress.setReversed(options[key].truthy());
    }
    readColor(node, options);
    readCommonProperties(node, options);
}

struct Types {
    Types() { registerLoader("progressNode", {"tintNode"}, createProgress, readProgress); }
};
const Module<Types> types("interface.builder.parsers.parse_progresstimer");

} // namespace
} // namespace qz::ui_loader
