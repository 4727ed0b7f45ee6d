/*
 * Shows and hides a layout inside a screen by toggling its visibility, and raises the whole screen
 * while it is open. open() saves the screen's z and hide() puts it back, so the two work as a
 * pair.
 */
#include "interface/inner_popup.h"

#include "engine/action.h"
#include "engine/widgets/layout_loader.h"
#include "interface/zorder.h"

#include <algorithm>

namespace qz {
namespace {

constexpr double kStartScale = 0.1;
constexpr double kGrowthSeconds = 0.2;

} // namespace

InnerPopup::InnerPopup(CWidget& screen, Widget& host, const std::string& layout)
    : mScreen(screen), mRoot(host.adopt(engine::loadLayout(layout), zorder::Notify)) {
    mRoot.setVisible(false);
}

void InnerPopup::open() {
    // A second open() would otherwise save the raised z as the original one.
    if (isOpen())
        return;
    mScreenZ = mScreen.z();
    // A screen at z 10 rises to 40, while one at 60 stays there.
    mScreen.setZOrder(std::max(mScreenZ, kOverBars));
    mRoot.setVisible(true);
}

void InnerPopup::popIn(std::string_view box) {
    open();
    at(box).setScale(kStartScale);
    at(box).run(engine::scaleTo(kGrowthSeconds, 1));
}

void InnerPopup::hide() {
    if (!isOpen())
        return;
    mScreen.setZOrder(mScreenZ);
    mRoot.setVisible(false);
}

} // namespace qz
