/*
 * Registers three label types, of which only richLabel can be built; creating either of the others
 * fails.
 */
#include "base/import.h"
#include "engine/label.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

Product createRichLabel(const Value& options) {
    const Caption caption = captionOf(required(options, "label"));
    // Created empty because the caption's text is markup, which has to go through setMarkup()
    // rather than in as plain text.
    Owned<Label> label = make<Label>("", caption.style);
    label->setMarkup(caption.text);
    return label;
}

struct Types {
    Types() {
        registerLoader("richLabel", {"pictureNode"}, createRichLabel, readNothing);
        registerLoader("atlasLabel", {}, createNotImplemented, readNothing);
        registerLoader("bitmapFontLabel", {}, createNotImplemented, readNothing);
    }
};
const Module<Types> types("interface.builder.parsers.parse_label");

} // namespace
} // namespace qz::ui_loader
