/*
 * Switches the state before it sets the page, so the page is chosen after the switch.
 */
#include "screens/shell/shortcuts.h"

#include "interface/layout_mgr.h"
#include "screens/activities/ui_active.h"

namespace qz {

void follow(const global::Route& route) {
    layout_mgr::switchState(route.state);
    if (route.page)
        layout_mgr::get<CUiActive>().onReSet(*route.page);
}

} // namespace qz
