/*
 * Lists the shortcuts of global::Ability in a box and switches to the state of the row that is
 * tapped.
 */
#include "screens/battle/ui_promoteway.h"

#include "interface/controls/novice_guide.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "rules/global.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiPromoteWay> kScreenClass("ui_promoteway.CUiPromoteWay");

constexpr double kRowSpacing = -4;

// The level comes from the unlock table, so the gate in onGo() follows that table. Without an
// entry for war_soul it is 0.
int warSoulLevel() {
    for (const global::FeatureUnlock& unlock : global::FunLimitLv)
        if (unlock.fun.state == "war_soul")
            return unlock.lv;
    return 0;
}

} // namespace

CUiPromoteWay::CUiPromoteWay(const std::string& layout) : CWidget(layout) {
    ListView& list =
        bindList("list", "layouts/message_07_list.json", kRowSpacing, &CUiPromoteWay::drawRow);
    onRowTap(list, "go", &CUiPromoteWay::onGo);
    onTap("close1", [this] { setVisible(false); });
    list.initChildWithDataLength(global::Ability.last());
}

void CUiPromoteWay::displaybox() {
    setVisible(!novice_guide::running());
}

bool CUiPromoteWay::isUp() {
    const CUiPromoteWay* box = layout_mgr::loaded<CUiPromoteWay>();
    return box && box->isVisible();
}

void CUiPromoteWay::drawRow(Widget& row, int index) {
    // List rows count from 0 and Ability from 1, so row 0 shows entry 1; onGo() must use the same
    // shift.
    row.at("Image").setImage(global::Ability.at(index + 1).image);
}

void CUiPromoteWay::onGo(int index) {
    const std::string& state = global::Ability.at(index + 1).state;
    // Only war_soul is checked here. When its gate is not passed, the state does not change and
    // the box stays up.
    if (state == "war_soul" && !passesLevelGate(warSoulLevel(), "亲，你的等级未达到%d级"))
        return;
    layout_mgr::switchState(state);
}

} // namespace qz
