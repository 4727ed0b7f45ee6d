#include "screens/shell/shortcuts.h"

#include "interface/layout_mgr.h"
#include "rules/global.h"

namespace qz {

void openActivity(ActiveType page) {
    follow({"active", page});
}

void follow(const global::Route& route) {
    layout_mgr::switchState(route.state);
    // PENDING(active): if route.page is set, get it, onReSet(*route.page).
}

} // namespace qz
