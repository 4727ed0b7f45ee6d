/*
 * Shows the books handed to it as rows to tick and passes the ticked keys on to the upgrade
 * screen. onUpdataSkillMaterialListView() starts a visit, since nothing else here fills the rows
 * or clears the ticks. The ticks live in mChooseSkill rather than in the widgets, and both the
 * rows and the confirm button are drawn from it.
 */
#include "screens/items/ui_skill_add.h"

#include <algorithm>

#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "screens/items/bag_list.h"
#include "screens/items/book_row.h"
#include "screens/items/ui_skill_up_grade.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiSkillAdd> kScreenClass("ui_skill_add.CUiSkillAdd");

} // namespace

CUiSkillAdd::CUiSkillAdd(const std::string& layout)
    : CWidget(layout), mListView(bindList("list_view", "layouts/skill_book_node.json", kRowSpacing,
                                          &CUiSkillAdd::drawRow)) {
    onRowToggle(mListView, "choose", &CUiSkillAdd::onChoose);
    onTap("back_panel", layout_mgr::back);
    onTap("enter_panel", &CUiSkillAdd::onConfirm);
}

void CUiSkillAdd::onUpdataSkillMaterialListView(std::vector<int> lastSkill) {
    holdStillWhileGuided(mListView, "choose");
    mTrueSkill = std::move(lastSkill);
    // Emptied before the rows are built, because drawRow() reads the ticks from here.
    mChooseSkill.clear();
    drawConfirmButton();
    mListView.initChildWithDataLength(std::ssize(mTrueSkill), true);
}

void CUiSkillAdd::drawRow(Widget& row, int index) {
    const int key = mTrueSkill.at(index);
    if (const ItemView book = bag(ItemType::Skill).at(key)) {
        drawBookHeading(row, book, "grade_count");
        drawSkillEffect(row, book);
    }
    const bool ticked = std::ranges::find(mChooseSkill, key) != mChooseSkill.end();
    row.setImage(ticked ? global::RaidChapterPath.Choose : global::RaidChapterPath.Normal);
    row.at("choose").setSelected(ticked);
}

void CUiSkillAdd::drawConfirmButton() {
    drawButtonLook(at("enter_panel"), global::ButtonPath, global::SureButtonImage,
                   !mChooseSkill.empty(), "enter");
}

void CUiSkillAdd::onChoose(int index, bool ticked) {
    if (ticked)
        mChooseSkill.push_back(mTrueSkill.at(index));
    else
        std::erase(mChooseSkill, mTrueSkill.at(index));
    drawConfirmButton();
    // Null when no slot shows the row; drawRow() gives it the right tick when it is drawn again.
    if (Widget* row = mListView.slotShowing(index))
        drawRow(*row, index);
}

void CUiSkillAdd::onConfirm() {
    if (mChooseSkill.empty()) {
        prompt::show("还没有选择吞噬的技能！");
        return;
    }
    // Copied before the switch, so that the keys passed on do not depend on what the switch does
    // to this screen.
    const std::vector<int> chosen = mChooseSkill;
    layout_mgr::switchState("skill_up_grade");
    layout_mgr::get<CUiSkillUpGrade>().onUpdataSkillMaterialList(chosen);
}

} // namespace qz
