/*
 * Draws the books of the bag as sorted rows and leads from a row to its details or to the upgrade
 * screen. onUpdataSkillInfor() is the one place that fills mAllSkill, and the rows, the taps and
 * getAllSkillList() work from that snapshot. The handlers look the book up again through bookAt(),
 * because the bag can change between two rebuilds.
 */
#include "screens/items/ui_skill_list.h"

#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "rules/bag_order.h"
#include "rules/growth.h"
#include "screens/items/bag_list.h"
#include "screens/items/book_row.h"
#include "screens/items/ui_skill_up_grade.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiSkillList> kScreenClass("ui_skill_list.CUiSkillList");

} // namespace

CUiSkillList::CUiSkillList(const std::string& layout)
    : CWidget(layout), mListView(bindList("list_view", "layouts/skill.json", kRowSpacing,
                                          &CUiSkillList::onUpdataSkillNode)),
      mSkillInfor(*this, "skill_list_panel", [this] { onSkillInforEnter(); }) {
    onRowTap(mListView, "skill", &CUiSkillList::onSkillInfor);
    onRowTap(mListView, "up_grade", &CUiSkillList::onUpGrade);
}

void CUiSkillList::enter(const std::string&, const std::string& previous) {
    onUpdataSkillInfor(enterBagTab(ItemType::Skill, previous));
}

// The upgrade screen calls this too, through its candidates(), to get fresh keys; the popup is
// closed and the rows are rebuilt then as well.
void CUiSkillList::onUpdataSkillInfor(bool fromTop) {
    mSkillInfor.hide();
    mAllSkill = bag_order::sortedKeys(bag(ItemType::Skill), bag_order::skillTab);
    at("empty").setVisible(mAllSkill.empty());
    mListView.initChildWithDataLength(std::ssize(mAllSkill), fromTop);
}

void CUiSkillList::onUpdataSkillNode(Widget& row, int index) {
    const ItemView book = bookAt(index);
    if (!book)
        return;
    drawBookHeading(row, book, "grade");
    drawSkillEffect(row, book);
    row.at("state").setText(wearerText(book));
    // Looks usable under the same two conditions that onUpGrade() tests; with a single book
    // hasOtherBooks() is false, as there is nothing to feed it.
    drawButtonLook(row.at("up_grade"), global::ButtonPath, global::UpGradeButtonImage,
                   !growth::isTopSkillLevel(book) && hasOtherBooks());
    drawNewMark(row, book.isNew());
}

void CUiSkillList::onSkillInfor(int index) {
    const ItemView book = bookAt(index);
    if (!book) {
        onUpdataSkillInfor(false);
        return;
    }
    mSkillInfor.show(book.typeId(), book.lv(), PercentBy::ValueType);
    markSeen(book, mListView, index);
}

void CUiSkillList::onSkillInforEnter() {
    mSkillInfor.hide();
}

// A book that is gone is dealt with first, by a rebuild, so the level test works on an existing
// book.
void CUiSkillList::onUpGrade(int index) {
    if (!bookAt(index)) {
        onUpdataSkillInfor(false);
    } else if (growth::isTopSkillLevel(bookAt(index))) {
        prompt::show("已经升到最高级！");
    } else if (!hasOtherBooks()) {
        offerSkillPacks();
    } else {
        // The key is taken out first, because opening the upgrade screen rebuilds mAllSkill and
        // the index might then mean another book.
        const int key = mAllSkill.at(index);
        layout_mgr::switchState("skill_up_grade");
        layout_mgr::get<CUiSkillUpGrade>().onUpdataSkillUpGradeInfo(key);
    }
}

/// A row may outlive its book, which a reply took from the bags.
ItemView CUiSkillList::bookAt(int index) const {
    // The index must lie within the last snapshot, or at() throws; only a key missing from the bag
    // gives an empty view.
    return bag(ItemType::Skill).at(mAllSkill.at(index));
}

} // namespace qz
