#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "interface/widget.h"
#include "rules/records/item.h"

namespace qz {

/// A tab of the bag that has a sell mode, on the component `SellingList`: a second list takes the
/// place of the first, and the rows ticked in it are sold with one request. Its routines go by the
/// names of the equipment tab, which the props tab shares.
class CUiSellingList : public CWidget {
public:
    void enter(const std::string& state, const std::string& previous) override;
    /// The sale is done: lists what is left, with nothing ticked.
    void onUpdataSellRet();
    /// The item of a row of the list mode; tests false once it has left the bag. The screens that
    /// a row leads to are given its index, and look it up here.
    ItemView itemAt(int index) const;

protected:
    /// The row layouts and the labels of the two modes.
    struct Parts {
        const char* row;
        const char* sellRow;
        const char* hint;
        const char* sellHint;
    };

    CUiSellingList(const std::string& layout, ItemType itemClass, const Parts& parts);

    /// Enters the list mode, with the bag as it is now.
    void onUpdataEquipInfor(bool fromTop);
    /// Enters the sell mode, with the bag as it is now and nothing ticked.
    void onUpdataEquipSellInfor(bool fromTop);
    /// The bag keys in row order. They change with onUpdataEquipInfor() only.
    const std::vector<int>& rows() const { return mRows; }

    /// The keys that a mode lists, in order.
    virtual std::vector<int> listedKeys() const = 0;
    virtual std::vector<int> sellableKeys() const = 0;
    /// Before the list mode is drawn.
    virtual void onReSet() = 0;
    virtual void drawRow(Widget& row, const ItemView& item) = 0;
    /// All but the price and the tick.
    virtual void drawSellRow(Widget& row, const ItemView& item) = 0;

    ListView& mListView;

private:
    void showMode(bool selling);
    /// The looks of the sell panel: `sell_out` alone in the list mode; `back` alone while nothing
    /// is ticked; `give_up` and `enter` once something is.
    void onSellPanelStart();
    void onSellPanelReadySell();
    void onSellPanelSell();
    void showSellButtons(std::initializer_list<std::string_view> shown);
    void onCardListEvent(Widget& row, int index);
    void onSellCardListEvent(Widget& row, int index);

    void onEquipSell();
    void onEquipSellBack();
    void onEquipSellChoose(int index, bool ticked);
    void onEquipSellWindow();
    void sendSale() const;

    ItemType mItemClass;
    Parts mParts;
    ListView& mListSellView;
    std::vector<int> mRows;
    std::vector<int> mSellRows;
    /// The ticked keys, in ticking order.
    std::vector<int> mChooseSell;
};

} // namespace qz
