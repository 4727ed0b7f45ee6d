/*
 * Shows the chip stacks of the bag in order of use and passes each tap on: to the recruiter, the
 * break-through screen, a hero preview, the popup or the list of universal chips.
 * onUpdataSpiritListInfor rebuilds mSpiritTable and the rows together, on entering and whenever
 * the recruiter calls back. The handlers find their stack by row index in that table. The bag can
 * change between two refills, so the row drawing, onSpirit and onUse test for an empty view before
 * they read the record.
 */
#include "screens/heroes/ui_spirit_list.h"

#include "core/format.h"
#include "interface/controls/infor.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "rules/bag_order.h"
#include "rules/heroes.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/heroes/ui_spirit_all_powerful.h"
#include "screens/heroes/ui_spirit_break.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiSpiritList> kScreenClass("ui_spirit_list.CUiSpiritList");

/// Universal chips by quality; then what can be used now, heroes not owned, quality and count.
bag_order::Rank sortSpirit(const ItemView& record) {
    // The leading flag alone parts universal chips from heroes' chips, so the two ranks need not
    // hold the same fields after it.
    const growth::SoulStack stack(bags(), record);
    if (stack.isUniversal())
        return bag_order::rank(true, stack.chip->quality);
    return bag_order::rank(false, stack.suffices(), !stack.isOwned(), stack.chip->quality,
                           stack.count);
}

/// Why a hero's chips have no button.
std::string stateText(const growth::SoulStack& stack) {
    if (stack.isUniversal() || stack.suffices())
        return "";
    if (!stack.need)
        return "已经突破最顶层";
    // An owned hero with 12 chips of 20 gets "再收集8个可突破"; one not yet owned gets the same count
    // with the wording for recruiting.
    return format(stack.isOwned() ? "再收集%d个可突破" : "再收集%d个可招募", stack.shortfall());
}

} // namespace

UniversalChipPopup::UniversalChipPopup(CWidget& screen, std::string_view host)
    : ItemPopup(screen, host, "layouts/all_spirit_infor.json", {}) {
    at("skill.heading.title").setImage(global::chipInforImage);
}

// One popup serves all universal chips, so every part that depends on the chip is set again before
// it opens.
void UniversalChipPopup::show(const settings::ItemRow& chip) {
    drawItemIcon(at("chip"), chip.id);
    drawItemName(at("name"), chip);
    at("desc").setText(chip.desc);
    open();
    infor::skillInforMove(root());
}

// The recruiter's callback refills with fromTop false, so the player keeps their place in the
// list.
CUiSpiritList::CUiSpiritList(const std::string& layout)
    : CWidget(layout), mListView(bindList("list_view", "layouts/spirit.json", kRowSpacing,
                                          &CUiSpiritList::onUpdataListNodeInfor)),
      mPowerSpiritInfor(*this, "hero_list_panel"),
      mRecruiter(*this, zorder::EffectLayer1, [this] { onUpdataSpiritListInfor(false); }) {
    onRowTap(mListView, "spirit", &CUiSpiritList::onSpirit);
    onRowTap(mListView, "call", &CUiSpiritList::onCall);
    onRowTap(mListView, "break", &CUiSpiritList::onBreak);
    onRowTap(mListView, "use", &CUiSpiritList::onUse);
}

void CUiSpiritList::enter(const std::string&, const std::string& previous) {
    // enterBagTab also marks the tab in the strip, so the call is needed even where its answer
    // would not be.
    onUpdataSpiritListInfor(enterBagTab(ItemType::Chip, previous));
}

void CUiSpiritList::onUpdataSpiritListInfor(bool fromTop) {
    // Cover and popup go first, because the stack they belong to may have moved or vanished in the
    // new order.
    mRecruiter.hideCover();
    mPowerSpiritInfor.hide();
    mSpiritTable = bag_order::sortedKeys(bag(ItemType::Chip), sortSpirit);
    at("empty").setVisible(mSpiritTable.empty());
    mListView.initChildWithDataLength(std::ssize(mSpiritTable), fromTop);
}

void CUiSpiritList::onUpdataListNodeInfor(Widget& row, int index) {
    const ItemView record = stackAt(index);
    if (!record)
        return;
    const growth::SoulStack stack(bags(), record);
    drawSoulRow(row, stack);
    // Only universal chips have this button; it leads to the heroes they can help.
    row.at("use").setVisible(stack.isUniversal());
    row.at("state").setText(stateText(stack));
    drawNewMark(row, record.isNew());
}

// A stack that an answer took from the bag since its row was drawn, such as one fed to a war soul
// whose answer came late, is nothing to act on.
void CUiSpiritList::onSpirit(int index) {
    const ItemView stack = stackAt(index);
    if (!stack)
        return;
    const settings::ItemRow& chip = rowOf(stack);
    // The item counts as seen whichever way the tap leads, so this comes before the choice between
    // preview and popup.
    markSeen(stack, mListView, index);
    // A positive cardId names the hero to preview. Chips without one belong to no single hero and
    // are explained in the popup.
    if (chip.cardId > 0)
        hero_info::openPreview(chip.cardId, "spirit_list");
    else
        mPowerSpiritInfor.show(chip);
}

void CUiSpiritList::onCall(int index) {
    if (Widget* row = mListView.slotShowing(index))
        mRecruiter.request(*row, stackAt(index));
}

void CUiSpiritList::onBreak(int index) {
    // No test for a vanished stack is needed here: the break-through screen looks the key up
    // itself and explains a missing stack when its button is tapped.
    openBreakThrough(mSpiritTable.at(index), CUiSpiritBreak::kFromSpiritList);
}

void CUiSpiritList::onUse(int index) {
    if (const ItemView stack = stackAt(index))
        openUniversalChips(rowOf(stack).quality);
}

// An index outside the table throws, while a key no longer in the bag gives a view that tests
// false.
ItemView CUiSpiritList::stackAt(int index) const {
    return bag(ItemType::Chip).at(mSpiritTable.at(index));
}

} // namespace qz
