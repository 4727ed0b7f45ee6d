/*
 * Drives the preloading of screens from the frame loop, then hands over to the login.
 * setLoad(true) starts at index 1, each process() asks for one more index, and the first false
 * from loadAllLayout() ends the run. Entering the screen also stops a run, so setLoad(true) has to
 * come after enter().
 */
#include "screens/shell/ui_resource_load.h"

#include "platform/profile.h"
#include "rules/global_resources.h"
#include "screens/shell/ui_login.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiResourceLoad> kScreenClass("ui_resource_load.CUiResourceLoad");

} // namespace

CUiResourceLoad::CUiResourceLoad(const std::string& layout)
    : CWidget(layout), mLoadingBar(at("LoadingBar")) {
    at("back_ground_image").setImage(global::logoImage);
    at("logo").setImage(global::logoIcon);
    at("enter").setImage("loadui/widgets/button_login.png");
    // Hidden while the screens load; finishLoading() brings it back on a phone.
    setEnterVisible(false);
    ui_login::showVersion(*this);
    onTap("enter", ui_login::switchSdkLogin);
}

void CUiResourceLoad::enter(const std::string&, const std::string&) {
    mLoadResource = false;
}

void CUiResourceLoad::process(double) {
    if (!mLoadResource)
        return;
    // Counted first, so that a screen that fails to build is not tried again on every frame.
    if (!layout_mgr::loadAllLayout(mLoadResourceIndex++))
        finishLoading();
}

void CUiResourceLoad::setLoad(bool load) {
    mLoadResource = load;
    mLoadResourceIndex = 1;
}

void CUiResourceLoad::setLoadBar(double percent) {
    // The caller gives a fraction of the whole: 0.25 sets the bar to 25.
    mLoadingBar.setPercent(percent * 100);
}

void CUiResourceLoad::setEnterVisible(bool visible) {
    at("enter").setVisible(visible);
}

void CUiResourceLoad::finishLoading() {
    // Cleared so that the following frames neither ask for more screens nor open the login again.
    mLoadResource = false;
    at("bar").setVisible(false);
    setEnterVisible(platform::isPhone());
    ui_login::showLogin();
}

} // namespace qz
