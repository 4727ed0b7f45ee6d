/*
 * Shows one item class either as a plain list or as a sale list with ticks. mRows and mSellRows
 * hold bag keys, and a row index is a position in them, so each must be filled before its list
 * view is. Ticks gather keys in mChooseSell, the prompt confirms their total, sendSale sends them,
 * and onUpdataSellRet rebuilds the sale list.
 */
#include "screens/items/ui_selling_list.h"

#include <algorithm>

#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/equipment.h"
#include "screens/items/bag_list.h"

namespace qz {

CUiSellingList::CUiSellingList(const std::string& layout, ItemType itemClass, const Parts& parts)
    : CWidget(layout),
      mListView(bindList("list_view", parts.row, kRowSpacing, &CUiSellingList::onCardListEvent)),
      mItemClass(itemClass), mParts(parts),
      mListSellView(bindList("list_sell_view", parts.sellRow, kRowSpacing,
                             &CUiSellingList::onSellCardListEvent)) {
    onRowToggle(mListSellView, "choose", &CUiSellingList::onEquipSellChoose);
    onTap("sell_panel.sell_out", &CUiSellingList::onEquipSell);
    onTap("sell_panel.back", &CUiSellingList::onEquipSellBack);
    onTap("sell_panel.give_up", &CUiSellingList::onEquipSellBack);
    onTap("sell_panel.enter", &CUiSellingList::onEquipSellWindow);
}

void CUiSellingList::enter(const std::string&, const std::string& previous) {
    onUpdataEquipInfor(enterBagTab(mItemClass, previous));
}

void CUiSellingList::onUpdataSellRet() {
    onUpdataEquipSellInfor(false);
}

// The rows are fetched before showMode, which reads them to decide on the "empty" label.
void CUiSellingList::onUpdataEquipInfor(bool fromTop) {
    onReSet();
    mRows = listedKeys();
    showMode(false);
    onSellPanelStart();
    mListView.initChildWithDataLength(std::ssize(mRows), fromTop);
}

// Starts without ticks, so keys from an earlier choice or a finished sale cannot be sent again.
void CUiSellingList::onUpdataEquipSellInfor(bool fromTop) {
    mChooseSell.clear();
    mSellRows = sellableKeys();
    showMode(true);
    onSellPanelReadySell();
    mListSellView.initChildWithDataLength(std::ssize(mSellRows), fromTop);
}

void CUiSellingList::showMode(bool selling) {
    mListView.setVisible(!selling);
    mListSellView.setVisible(selling);
    at("empty").setVisible(!selling && mRows.empty());
    at("nothing_to_sell").setVisible(selling && mSellRows.empty());
    at(mParts.hint).setVisible(!selling);
    at(mParts.sellHint).setVisible(selling);
}

void CUiSellingList::onSellPanelStart() {
    showSellButtons({"sell_out"});
}

void CUiSellingList::onSellPanelReadySell() {
    showSellButtons({"back"});
}

void CUiSellingList::onSellPanelSell() {
    showSellButtons({"give_up", "enter"});
}

// Buttons not named in the argument are hidden, so each mode lists just its own.
void CUiSellingList::showSellButtons(std::initializer_list<std::string_view> shown) {
    Widget& panel = at("sell_panel");
    for (const std::string_view name : {"sell_out", "back", "give_up", "enter"})
        panel.at(name).setVisible(std::ranges::find(shown, name) != shown.end());
}

void CUiSellingList::onCardListEvent(Widget& row, int index) {
    if (const ItemView item = itemAt(index)) {
        drawRow(row, item);
        drawNewMark(row, item.isNew());
    }
}

// With sale keys 7, 9 and 12, row 1 draws the item under key 9. The tick is restored from
// mChooseSell, so it belongs to the key and not to the row widget.
void CUiSellingList::onSellCardListEvent(Widget& row, int index) {
    const int key = mSellRows.at(index);
    const ItemView item = bag(mItemClass).at(key);
    if (!item)
        return;
    drawSellRow(row, item);
    row.at("price").setNumber(static_cast<double>(equipment::salePrice(item)));
    const bool ticked = std::ranges::find(mChooseSell, key) != mChooseSell.end();
    row.at("choose").setSelected(ticked);
    row.setImage(ticked ? global::RaidChapterPath.Choose : global::RaidChapterPath.Normal);
}

void CUiSellingList::onEquipSell() {
    onUpdataEquipSellInfor(true);
}

void CUiSellingList::onEquipSellBack() {
    onUpdataEquipInfor(true);
}

void CUiSellingList::onEquipSellChoose(int index, bool ticked) {
    const int key = mSellRows.at(index);
    // Erasing before adding keeps a key in the choice once at most, even if the same state is
    // reported twice; a duplicate would count its price twice.
    std::erase(mChooseSell, key);
    if (ticked)
        mChooseSell.push_back(key);
    if (mChooseSell.empty())
        onSellPanelReadySell();
    else
        onSellPanelSell();
    // Redraws the rows, whose background depends on the tick.
    mListSellView.refresh();
}

// Prices are summed at the time of asking: items at 100 and 250 give 350.
void CUiSellingList::onEquipSellWindow() {
    double total = 0;
    for (const int key : mChooseSell)
        total += static_cast<double>(equipment::salePrice(bag(mItemClass).at(key)));
    // Closing or cancelling the prompt rebuilds the sale list, which also drops the ticks.
    const auto cancel = [this] { onUpdataEquipSellInfor(false); };
    prompt::showSellPrompt("是否确认出售物品", total, this,
                           {.exit = cancel, .cancle = cancel, .enter = [this] { sendSale(); }});
}

// Changes nothing on the screen itself; the list is rebuilt in onUpdataSellRet.
void CUiSellingList::sendSale() const {
    const Value slots = Value::list({mChooseSell.begin(), mChooseSell.end()});
    network_mgr::send("SellItem", Value::table({{"bagType", mItemClass}, {"info", slots}}));
}

// With three rows, index -1 or 3 gives an empty view. std::ssize is signed, so the comparison with
// an int holds for negative values too.
ItemView CUiSellingList::itemAt(int index) const {
    if (index < 0 || index >= std::ssize(mRows))
        return {};
    return bag(mItemClass).at(mRows[static_cast<std::size_t>(index)]);
}

} // namespace qz
