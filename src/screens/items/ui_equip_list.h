#pragma once

#include "screens/items/item_popups.h"
#include "screens/items/ui_selling_list.h"

namespace qz {

/// The equipment tab of the bag: every piece, with the ways to strengthen, upgrade and sell it.
class CUiEquipList : public CUiSellingList {
public:
    explicit CUiEquipList(const std::string& layout);

    const std::vector<int>& getAllEquipList() const { return rows(); }

private:
    std::vector<int> listedKeys() const override;
    std::vector<int> sellableKeys() const override;
    void onReSet() override;
    void drawRow(Widget& row, const ItemView& piece) override;
    void drawSellRow(Widget& row, const ItemView& piece) override;

    void onEquipInfo(int index);
    void onEquipInfoClose();
    void onEquipStrengh(int index);
    void onEquipUpGrade(int index);

    EquipPopup mEquipInfor;
    /// The row whose upgrade was opened, or -1.
    int mChooseUpGrade = -1;
};

} // namespace qz
