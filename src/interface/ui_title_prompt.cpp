/*
 * Fills a popup's controls from one title row and takes the popup down again. The constructor
 * binds both buttons to the same closing routine and starts the looping effects, so drawTitle has
 * only to write the row's values into the loaded controls.
 */
#include "interface/ui_title_prompt.h"

#include "interface/all_message_box.h"
#include "interface/common_fun_display.h"
#include "interface/zorder.h"
#include "rules/global_resources.h"
#include "settings/player_tables.h"

namespace qz {

CUiTitlePrompt::CUiTitlePrompt(const std::string& layout) : CWidget(layout) {
    at("enter.ImageView").setImage(global::SureButtonImage.Normal);
    onTap("close", &CUiTitlePrompt::onCloseWidget);
    onTap("enter", &CUiTitlePrompt::onCloseWidget);
    common_fun::addLoopingEffect(at("view"), "images/effect/beijingxingguang/beijingxingguang.sam",
                                 {320, 340});
    // Added to the root at z 2, while the root itself stays at z 0.
    common_fun::addLoopingEffect(root(), "images/effect/chenghao/chenghao.sam", {320, 475},
                                 zorder::EffectLayer0);
}

void CUiTitlePrompt::drawTitle(const settings::TitleRow& info, int lv) {
    at("name").setImage(info.icon2);
    at("speed").setNumber(info.speed);
    at("condition").setText(info.condDesc);
    at("out_line").setImage("loadui/widgets/case_outline_16.png");
    at("title_image").setImage(info.image);
    at("forge").setNumber(lv);
}

// destroy() comes last, as it takes the popup out of the scene.
void CUiTitlePrompt::onCloseWidget() {
    all_message_box::delMessageBox();
    destroy();
}

} // namespace qz
