/*
 * Builds menus and their entries. Text and image entries are made from their own keys, while a
 * toggle starts empty and gets its choices from its reader, which sends each one through the
 * general loader again.
 */
#include "base/import.h"
#include "engine/widgets/menu.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

// Stands until readTextEntry() finds a `fontSize`.
constexpr TextStyle kEntryStyle{.size = 32};

Product createTextEntry(const Value& options) {
    // A number is refused here, as only a real string passes.
    require(options["str"].isString(), "options.str is nil or not string");
    return make<LabelEntry>(options["str"].asString(), kEntryStyle);
}

void readTextEntry(Node& entry, const Value& options) {
    if (options.has("fontSize"))
        dynamic_cast<LabelEntry&>(entry).setFontSize(options["fontSize"].asNumber());
}

Product createImageEntry(const Value& options) {
    // Both files are loaded to prove that they can be, and then only their paths are handed on.
    const Image normal = imageOf(required(options, "fileName1"));
    const Image selected = imageOf(required(options, "fileName2"));
    return make<ImageEntry>(normal.path(), selected.path());
}

/// Each item is a description {classname, options} of an entry.
void readChoices(Node& toggle, const Value& options) {
    for (const Value& item : options["menuItem"].sequence()) {
        const std::string classname = item["classname"].asString();
        Owned<> choice = createNode(classname, item["options"]);
        // The static_cast below relies on this check.
        require(dynamic_cast<MenuEntry*>(choice.get()), "not a menu item: " + classname);
        // createNode() only makes the entry, so its options still have to be applied.
        CUiLayout::parseOptions(classname, *choice, item["options"]);
        // Until here `choice` owns the node, so a failure in the steps above destroys it.
        // release() then passes the ownership to the toggle's entry.
        dynamic_cast<ToggleEntry&>(toggle).addChoice(
            Owned<MenuEntry>(static_cast<MenuEntry*>(choice.release())));
    }
}

struct Types {
    Types() {
        registerLoader("menuNode", {"tintLayer"}, createPlain<Menu>, readNothing);
        registerLoader("menuEntry", {"tintNode"}, createPlain<MenuEntry>, readNothing);
        registerLoader("labelEntry", {"menuEntry"}, createPlain<LabelEntry>, readNothing);
        registerLoader("atlasFontEntry", {"labelEntry"}, createTextEntry, readTextEntry);
        registerLoader("fontEntry", {"labelEntry"}, createTextEntry, readTextEntry);
        registerLoader("imageEntry", {"menuEntry"}, createImageEntry, readNothing);
        registerLoader("toggleEntry", {"menuEntry"}, createPlain<ToggleEntry>, readChoices);
    }
};
const Module<Types> types("interface.builder.parsers.parse_menu");

} // namespace
} // namespace qz::ui_loader
