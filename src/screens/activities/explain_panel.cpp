/*
 * Adopts the explanation layout into the screen's `view` panel as a hidden box; the tap handlers
 * hold a reference to it, so it must outlive them.
 */
#include "screens/activities/explain_panel.h"

#include "engine/widgets/layout_loader.h"

namespace qz {

Widget& loadExplanation(CWidget& screen) {
    Widget& box = screen.at("view").adopt(engine::loadLayout("layouts/message_09.json"));
    box.setVisible(false);
    return box;
}

Widget& addExplanation(CWidget& screen, std::string_view text) {
    Widget& box = loadExplanation(screen);
    box.at("content").setText(text);
    screen.onTap("explain", [&box] { box.setVisible(true); });
    screen.onTap(box.at("close_explain"), [&box] { box.setVisible(false); });
    return box;
}

} // namespace qz
