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
    onRowToggle(mListSellView, "choose", &CUiSellingList::onSellChoose);
    onTap("sell_panel.sell_out", &CUiSellingList::showSellList, true);
    onTap("sell_panel.back", &CUiSellingList::showList, true);
    onTap("sell_panel.give_up", &CUiSellingList::showList, true);
    onTap("sell_panel.enter", &CUiSellingList::onSellWindow);
}

void CUiSellingList::enter(const std::string&, const std::string& previous) {
    showList(enterBagTab(mItemClass, previous));
}

void CUiSellingList::onUpdataSellRet() {
    showSellList(false);
}

void CUiSellingList::showList(bool fromTop) {
    onReSet();
    mRows = listedKeys();
    drawStage(Stage::Start);
    mListView.initChildWithDataLength(std::ssize(mRows), fromTop);
}

void CUiSellingList::showSellList(bool fromTop) {
    mChooseSell.clear();
    mSellRows = sellableKeys();
    drawStage(Stage::ReadySell);
    mListSellView.initChildWithDataLength(std::ssize(mSellRows), fromTop);
}

void CUiSellingList::drawStage(Stage stage) {
    const bool selling = stage != Stage::Start;
    mListView.setVisible(!selling);
    mListSellView.setVisible(selling);
    at("empty").setVisible(!selling && mRows.empty());
    at("nothing_to_sell").setVisible(selling && mSellRows.empty());
    at(mParts.hint).setVisible(!selling);
    at(mParts.sellHint).setVisible(selling);
    at("sell_panel.sell_out").setVisible(!selling);
    at("sell_panel.back").setVisible(stage == Stage::ReadySell);
    at("sell_panel.give_up").setVisible(stage == Stage::Sell);
    at("sell_panel.enter").setVisible(stage == Stage::Sell);
}

void CUiSellingList::onCardListEvent(Widget& row, int index) {
    if (const ItemView item = itemAt(index)) {
        drawRow(row, item);
        drawNewMark(row, item.isNew());
    }
}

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

void CUiSellingList::onSellChoose(int index, bool ticked) {
    const int key = mSellRows.at(index);
    std::erase(mChooseSell, key);
    if (ticked)
        mChooseSell.push_back(key);
    drawStage(mChooseSell.empty() ? Stage::ReadySell : Stage::Sell);
    mListSellView.refresh();
}

void CUiSellingList::onSellWindow() {
    double total = 0;
    for (const int key : mChooseSell)
        total += static_cast<double>(equipment::salePrice(bag(mItemClass).at(key)));
    const auto cancel = [this] { showSellList(false); };
    prompt::showSellPrompt("是否确认出售物品", total, this,
                           {.exit = cancel, .cancle = cancel, .enter = [this] { sendSale(); }});
}

void CUiSellingList::sendSale() const {
    const Value slots = Value::list({mChooseSell.begin(), mChooseSell.end()});
    network_mgr::send("SellItem", Value::table({{"bagType", mItemClass}, {"info", slots}}));
}

ItemView CUiSellingList::itemAt(int index) const {
    if (index < 0 || index >= std::ssize(mRows))
        return {};
    return bag(mItemClass).at(mRows[static_cast<std::size_t>(index)]);
}

} // namespace qz
