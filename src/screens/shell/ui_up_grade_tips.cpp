/*
 * Holds one level rise until it may be shown, then queues its popup among the message boxes.
 * SetUpGrade() stores the rise, autoInform() queues a function that fills the popup and returns
 * it, and a touch takes the box off the queue and hides it.
 */
#include "screens/shell/ui_up_grade_tips.h"

#include "interface/all_message_box.h"
#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "rules/records/player.h"
#include "screens/shell/ui_activity_tip.h"

namespace qz {
namespace {

constexpr engine::Vec2 kCentre = engine::kDesignSize.centre();

const layout_mgr::ScreenClass<CUiUpGradeTips> kScreenClass("ui_up_grade_tips.CUiUpGradeTips");

} // namespace

CUiUpGradeTips::CUiUpGradeTips(const std::string& layout) : CWidget(layout) {
    common_fun::addLoopingEffect(at("Panel"), "images/effect/beijingguang_01/beijingguang_01.sam",
                                 kCentre, zorder::EffectLayer0);
    common_fun::addLoopingEffect(at("Panel"),
                                 "images/effect/dengjishangsheng_01/dengjishangsheng_01.sam",
                                 kCentre, zorder::EffectLayer1);
    onTap("touch", &CUiUpGradeTips::onCloseMsgTips);
}

void CUiUpGradeTips::SetUpGrade(bool flag, int oldLv, int newLv) {
    mupGradeFlag = flag;
    mOldLv = oldLv;
    mNewLv = newLv;
}

void CUiUpGradeTips::autoInform() {
    // Reads and clears the flag in one step, so a rise is queued once however often this is
    // called.
    if (!std::exchange(mupGradeFlag, false))
        return;
    // The popup is filled when the queue runs this function, so it shows the state of that moment.
    all_message_box::addMessageBox(msgType::UpGrade, []() -> CWidget& {
        auto& tips = layout_mgr::get<CUiUpGradeTips>();
        tips.setUpGradeBox();
        return tips;
    });
}

void CUiUpGradeTips::setUpGradeBox() {
    // The level comes from the player's record and not from mNewLv, which is used only for the tip
    // below.
    at("content").setNumber(player().lv());
    at("gold").setText("0");
    at("money").setText("0");
    setVisible(true);
    // The levels are reset as they are handed over. Filling the popup again without a new
    // SetUpGrade() passes 0 and 0, not the old rise.
    CUiCtivityTip::displaytip(std::exchange(mOldLv, 0), std::exchange(mNewLv, 0));
}

void CUiUpGradeTips::onCloseMsgTips() {
    all_message_box::delMessageBox();
    setVisible(false);
}

} // namespace qz
