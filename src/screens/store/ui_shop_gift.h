#pragma once

#include <string>

#include "interface/widget.h"
#include "screens/store/shop_row.h"

namespace qz {

/// The gift-pack shop, which sells one pack at a time.
class CUiShopGift : public CWidget {
public:
    explicit CUiShopGift(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void refresh();

private:
    void onPanelListEvent(Widget& list, WidgetEvent event);
    void updateChild(Widget& row, int index);
    void onPurchase(int index);
    void onBorder(int index);

    const shop::Entries mShopInfos;
    ListView& mList;
};

} // namespace qz
