#include "screens/activities/explain_panel.h"

#include "engine/widgets/layout_loader.h"

namespace qz {

Widget& addExplanation(CWidget& screen, std::string_view text) {
    Widget& box = screen.at("view").adopt(engine::loadLayout("layouts/message_09.json"));
    box.at("content").setText(text);
    box.setVisible(false);
    screen.onTap("explain", [&box] { box.setVisible(true); });
    screen.onTap(box.at("close_explain"), [&box] { box.setVisible(false); });
    return box;
}

} // namespace qz
