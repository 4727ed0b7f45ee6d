/*
 * Builds a text field entirely in its creator. The type has no parent and an empty reader, so even
 * the position and the tag, which readCommonProperties() handles for other nodes, are read here.
 */
#include "base/import.h"
#include "engine/widgets/edit_box.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

constexpr double kDefaultFontSize = 8;
constexpr int kPasswordFlag = 0;
constexpr int kPlainFlag = 1;

Product createEditField(const Value& options) {
    Owned<EditBox> box = make<EditBox>(sizeOf(required(options, "sizeMake")));
    box->setImage(imageOf(required(options, "sprite9fileName")).path());
    box->setPosition(pointOf(required(options, "position")));
    box->setColor(colorOf(required(options, "fontColor")));
    box->setFontSize(styleOf(options, kDefaultFontSize).size);
    // Without a placeholder the field shows the text "0", not an empty one.
    box->setPlaceholder(options.has("PlaceHolder") ? options["PlaceHolder"].toString() : "0");
    box->setMaxLength(options["maxLength"].asInt(0));
    // Only the number 0 makes a password field; an absent flag counts as 1, which is plain.
    box->setPassword(options["InputFlag"].asInt(kPlainFlag) == kPasswordFlag);
    box->setTag(options["tag"].asInt(Node::kNoTag));
    return box;
}

struct Types {
    Types() { registerLoader("editField", {}, createEditField, readNothing); }
};
const Module<Types> types("interface.builder.parsers.parse_editbox");

} // namespace
} // namespace qz::ui_loader
