/*
 * Loads a whole layout, takes one named control out of it and lets the rest go.
 */
#include "interface/controls/ui_prefaber.h"

#include "engine/widgets/layout_loader.h"
#include "platform/files.h"

namespace qz::ui_prefaber {

using engine::Widget;

engine::Owned<Widget> getChildWidget(const std::string& resource, const std::string& childName) {
    const std::string file = "layouts/" + resource + ".json";
    if (!platform::files::assetExists(file))
        return {};
    engine::Owned<Widget> root = engine::loadLayout(file);
    // The root is handed over whole, while a child has to be detached first, or it would be
    // destroyed with the root on return.
    if (root->name() == childName)
        return root;
    Widget* child = root->find(childName);
    return engine::Owned<Widget>(child ? static_cast<Widget*>(child->detach().release()) : nullptr);
}

} // namespace qz::ui_prefaber
