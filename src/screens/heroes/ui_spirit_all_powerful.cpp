/*
 * Lists the chip stacks of one quality that fall short alone but reach their need with the
 * universal chips of that quality added. onUpDataSlot is the one place that rebuilds the list:
 * openUniversalChips calls it after switching the state, and the recruiter's callback runs it
 * again. Entering the state only hides the recruiter's cover, so without openUniversalChips the
 * rows of the last filling remain. Drawing and taps both go from row index to bag key through
 * mSpiritTable.
 */
#include "screens/heroes/ui_spirit_all_powerful.h"

#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "rules/bag_order.h"
#include "screens/heroes/ui_spirit_break.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiSpiritAllPowerful>
    kScreenClass("ui_spirit_all_powerful.CUiSpiritAllPowerful");

/// Heroes not owned first; then quality, break-through level and count.
bag_order::Rank sortSpirit(const ItemView& record) {
    const growth::SoulStack stack(bags(), record);
    return bag_order::rank(!stack.isOwned(), stack.chip->quality, stack.card.breakOutLv(),
                           stack.count);
}

} // namespace

// The recruiter's callback reads mQuality when it runs, not here, so it refills the list for the
// quality shown last.
CUiSpiritAllPowerful::CUiSpiritAllPowerful(const std::string& layout)
    : CWidget(layout),
      mListView(bindList("list_view", "layouts/spirit_all_power_node.json", kRowSpacing,
                         &CUiSpiritAllPowerful::onUpdataListNodeInfor)),
      mRecruiter(*this, zorder::EffectLayer0, [this] { onUpDataSlot(mQuality); }) {
    onRowTap(mListView, "call", &CUiSpiritAllPowerful::onCall);
    onRowTap(mListView, "break", &CUiSpiritAllPowerful::onBreak);
    onTap("close", [] { layout_mgr::switchState("spirit_list"); });
}

void CUiSpiritAllPowerful::enter(const std::string&, const std::string&) {
    mRecruiter.hideCover();
}

void CUiSpiritAllPowerful::onUpDataSlot(Quality quality) {
    mRecruiter.hideCover();
    // The quality and the count are stored before the keys are chosen, because needsHelp reads
    // both members; the rows are later drawn with the same count.
    mQuality = quality;
    mSpiritAllPowerCount = growth::universalChips(bags(), quality).count();
    // With a need of 50 and 20 universal chips, a stack of 30 is listed, one of 29 is still too
    // small, and one of 50 needs no help and is left out.
    const auto needsHelp = [this](const ItemView& record) {
        const growth::SoulStack stack(bags(), record);
        return stack.chip->quality == mQuality && !stack.suffices() &&
               stack.suffices(mSpiritAllPowerCount);
    };
    mSpiritTable = bag_order::sortedKeys(bag(ItemType::Chip), sortSpirit, needsHelp);
    at("empty").setVisible(mSpiritTable.empty());
    mListView.initChildWithDataLength(std::ssize(mSpiritTable), true);
}

void CUiSpiritAllPowerful::onUpdataListNodeInfor(Widget& row, int index) {
    if (const ItemView record = bag(ItemType::Chip).at(mSpiritTable.at(index)))
        drawSoulRow(row, {bags(), record}, mSpiritAllPowerCount);
}

void CUiSpiritAllPowerful::onCall(int index) {
    // The recruiter works on the row's widget, so nothing is requested when no slot shows that
    // index.
    if (Widget* row = mListView.slotShowing(index))
        mRecruiter.request(*row, bag(ItemType::Chip).at(mSpiritTable.at(index)));
}

void CUiSpiritAllPowerful::onBreak(int index) {
    // The quality travels as the origin, from which the break-through screen reopens this list on
    // exit.
    openBreakThrough(mSpiritTable.at(index), toInt(mQuality));
}

void openUniversalChips(Quality quality) {
    layout_mgr::switchState("spirit_all_power");
    layout_mgr::get<CUiSpiritAllPowerful>().onUpDataSlot(quality);
}

} // namespace qz
