#pragma once

#include "network/request_lock.h"
#include "screens/items/item_popups.h"
#include "screens/items/ui_selling_list.h"

namespace qz {

class ToolPopup : public ItemPopup {
public:
    ToolPopup(CWidget& screen, std::string_view host);

    void show(const ItemView& prop);
};

/// The props tab of the bag: things to use, blueprints and materials.
class CUiToolsList : public CUiSellingList {
public:
    explicit CUiToolsList(const std::string& layout);

    const std::vector<int>& getAllToolsList() const { return rows(); }
    /// A potion or a rename card has been used.
    void onRegainAttributeRet(const Value& msgData);
    /// The server has refused the new name.
    void onRenameRefused();

private:
    std::vector<int> listedKeys() const override;
    std::vector<int> sellableKeys() const override { return listedKeys(); }
    void onReSet() override;
    void drawRow(Widget& row, const ItemView& prop) override;
    void drawSellRow(Widget& row, const ItemView& prop) override;

    void onToolsInfor(int index);
    void onMake(int index);
    void onUse(int index);
    void openRename();
    void onRename();

    ToolPopup mToolsInfor;
    InnerPopup mRename;
    /// One request of each kind may be out. A refused potion keeps its gate closed until the list
    /// is rebuilt; a refused rename opens its own.
    bool mCanRegainStamina = true;
    bool mCanRegaimEnergy = true;
    RequestLock mRenameRequest;
};

} // namespace qz
