/*
 * Lets the player mark one head and sends that choice to the server on confirmation. choose is the
 * one place that moves the highlight; enter clears it, and onEnsure sends the marked number as
 * CS_SetIcon. The dialog then stays open until onSetIconRet closes it and has CUiBaseInfor redraw.
 */
#include "screens/shell/ui_base_infor_change.h"

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "screens/shell/ui_base_infor.h"

namespace qz {
namespace {

constexpr int kNoHead = 0;

const layout_mgr::ScreenClass<CUiBaseInforChange>
    kScreenClass("ui_base_infor_change.CUiBaseInforChange");

} // namespace

CUiBaseInforChange::CUiBaseInforChange(const std::string& layout) : CWidget(layout) {
    for (int number = 1; number <= global::playerIcon.last(); ++number) {
        head(number).setImage(global::playerIcon[number]);
        head(number).at("out_line").setImage(global::systemImageOutLine);
        onTap(head(number), &CUiBaseInforChange::choose, number);
    }
    at("ensure_image").setImage(global::SureButtonImage.Normal);
    onTap("close", layout_mgr::back);
    onTap("ensure", &CUiBaseInforChange::onEnsure);
}

void CUiBaseInforChange::enter(const std::string&, const std::string&) {
    choose(kNoHead);
}

Widget& CUiBaseInforChange::head(int number) const {
    return at(format("head_%d", number));
}

void CUiBaseInforChange::choose(int number) {
    // The old outline is put back before the new one is lit, so picking the same head twice leaves
    // it lit. Both tests keep 0 away from head(), which would look up head_0, a name the
    // constructor's loop doesn't use.
    if (mChooseId != kNoHead)
        head(mChooseId).at("out_line").setImage("loadui/widgets/case_system_head.png");
    mChooseId = number;
    if (mChooseId != kNoHead)
        head(mChooseId).at("out_line").setImage("loadui/widgets/case_system_head_x.png");
}

void CUiBaseInforChange::onEnsure() {
    if (mChooseId == kNoHead)
        layout_mgr::back();
    else
        network_mgr::send("CS_SetIcon", Value::table({{"idx", mChooseId}}));
}

void CUiBaseInforChange::onSetIconRet() {
    // A late or second reply must not take the player out of some other screen.
    if (layout_mgr::state() == "base_infor_change")
        layout_mgr::back();
    layout_mgr::get<CUiBaseInfor>().onUpdataBaseInfor();
}

} // namespace qz
