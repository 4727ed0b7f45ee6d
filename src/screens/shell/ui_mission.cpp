/*
 * Fills a mission list with sample rows of fixed text, and leads back to the home screen from its
 * return button.
 */
#include "screens/shell/ui_mission.h"

#include "core/format.h"
#include "interface/layout_mgr.h"

namespace qz {
namespace {

constexpr int kSampleRows = 10;
constexpr double kRowSpacing = -4;

const layout_mgr::ScreenClass<CUiMission> kMissionClass("ui_mission.CUiMission");
const layout_mgr::ScreenClass<CUiMissionList> kListClass("ui_mission_list.CUiMissionList");

void drawRow(Widget& row, int index) {
    // Rows are counted from 0 but titled from 1, so index 9 draws the title that ends in 10.
    row.at("name").setText(format("准备获得会长他妹%d", index + 1));
    row.at("introduce").setText("程序猿们，准备去获得会长他妹！");
}

} // namespace

CUiMissionList::CUiMissionList(const std::string& layout) : CWidget(layout) {
    bindList("card_panel", "layouts/mission.json", kRowSpacing, drawRow)
        .initChildWithDataLength(kSampleRows);
    onTap("return", [] { layout_mgr::switchState("home"); });
}

} // namespace qz
