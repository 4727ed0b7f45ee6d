/*
 * Builds labels and text inputs in a given font size. Each creator sizes its object by the text
 * unless the description gives a box, and readCommonProperties() is the reader of both.
 */
#include "base/import.h"
#include "engine/label.h"
#include "engine/widgets/edit_box.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

constexpr double kDefaultFontSize = 10;
// Added to the measured width, so a placeholder 100 wide gives an input 124 wide.
constexpr float kCaretRoom = 24;

Product createLabel(const Value& options) {
    const std::string text = options.has("string") ? options["string"].toString() : "";
    Owned<Label> label = make<Label>(text, styleOf(options, kDefaultFontSize));
    // All five keys must be there for the box and the alignment to count. `fontName` only has to
    // be present, and its value is never used.
    if (hasAll(options, {"string", "fontName", "fontSize", "dimensions", "hAlignment"})) {
        label->setBox(sizeOf(options["dimensions"]));
        // `vAlignment` isn't among the keys tested above, but a number out of range still fails.
        label->setAlign(choiceOf(options, "hAlignment", Align::Right),
                        choiceOf(options, "vAlignment", VerticalAlign::Bottom));
    }
    return label;
}

Product createInput(const Value& options) {
    require(hasAll(options, {"string", "fontName", "fontSize"}),
            "options.string or options.fontName or options.fontSize Does not exist");
    const std::string placeholder = options["string"].toString();
    const TextStyle style = styleOf(options, kDefaultFontSize);
    Owned<EditBox> input =
        make<EditBox>(Size{measureText(placeholder, style).width + kCaretRoom, lineHeight(style)});
    input->setFontSize(style.size);
    input->setPlaceholder(placeholder);
    // Given together, these replace the measured size; either one alone is ignored.
    if (hasAll(options, {"dimensions", "alignment"})) {
        input->setSize(sizeOf(options["dimensions"]));
        input->setAlign(choiceOf(options, "alignment", Align::Right));
    }
    return input;
}

struct Types {
    Types() {
        registerLoader("fontLabel", {"pictureNode"}, createLabel, readCommonProperties);
        registerLoader("fontInput", {"fontLabel"}, createInput, readCommonProperties);
    }
};
const Module<Types> types("interface.builder.parsers.parse_ttf");

} // namespace
} // namespace qz::ui_loader
