#pragma once

#include <string>

#include "interface/inner_popup.h"
#include "screens/store/shop_row.h"

namespace qz {

/// The goods shop, and its box that asks how many to buy.
class CUiShopGoods : public CWidget {
public:
    explicit CUiShopGoods(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void refresh();

private:
    void onPanelListEvent(Widget& list, WidgetEvent event);
    void updateChild(Widget& row, int index);
    void onUpdataInfo();
    void setSum(int sum);

    void onPurchase(int index);
    void onImportSum(const std::string& text);
    void onMax();
    void onMin();
    void onAddMend();
    void onMinusMend();
    void onEnterMend();
    void onTop_up();
    void onCloseMsgBox();

    const shop::Entries mShopInfos;
    ListView& mList;
    InnerPopup mMessageBox;
    /// The entry whose box is open, and the count in it.
    const settings::ShopGiftRow* mGoodInfo = nullptr;
    int mSum = 1;
};

} // namespace qz
