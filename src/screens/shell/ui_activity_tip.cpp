/*
 * Queues a popup for each feature that a rise in level has opened, and fills one shared widget
 * when a message is shown. The route is remembered while the popup is open, so that the go button
 * can follow it. Both buttons end by removing the message and hiding the widget.
 */
#include "screens/shell/ui_activity_tip.h"

#include "engine/action.h"
#include "interface/all_message_box.h"
#include "interface/layout_mgr.h"
#include "screens/shell/shortcuts.h"

namespace qz {
namespace {

constexpr double kStartScale = 0.1;
constexpr double kGrowSeconds = 0.2;

const layout_mgr::ScreenClass<CUiCtivityTip> kScreenClass("ui_activity_tip.CUiCtivityTip");

} // namespace

CUiCtivityTip::CUiCtivityTip(const std::string& layout) : CWidget(layout) {
    onTap("close", &CUiCtivityTip::onClose);
    onTap("go", &CUiCtivityTip::onGo);
}

void CUiCtivityTip::displaytip(int oldLv, int newLv) {
    for (const global::FeatureUnlock& feature : global::FunLimitLv) {
        // Going from level 9 to 12 announces the features of 10, 11 and 12, but not those of 9.
        if (feature.lv <= oldLv || feature.lv > newLv)
            continue;
        // The feature is captured by copy, as the opener outlives this loop.
        const auto open = [feature]() -> CWidget& {
            auto& tip = layout_mgr::get<CUiCtivityTip>();
            tip.setdisplaytip(feature);
            return tip;
        };
        all_message_box::addMessageBox(msgType::Displaytip, open, feature.name);
    }
}

void CUiCtivityTip::setdisplaytip(const global::FeatureUnlock& feature) {
    at("Label").setText(feature.name);
    at("content").setText(feature.text);
    mRoute = feature.fun;
    at("Panel").setScale(kStartScale);
    at("Panel").run(engine::scaleTo(kGrowSeconds, 1));
    setVisible(true);
}

void CUiCtivityTip::onGo() {
    // A feature without a state has nowhere to go, and the button just closes the tip.
    if (!mRoute.state.empty())
        follow(mRoute);
    onClose();
}

void CUiCtivityTip::onClose() {
    all_message_box::delMessageBox();
    setVisible(false);
}

} // namespace qz
