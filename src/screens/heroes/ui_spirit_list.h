#pragma once

#include "interface/widget.h"
#include "screens/heroes/soul_rows.h"
#include "screens/items/item_popups.h"

namespace qz {

/// The detail of a universal chip.
class UniversalChipPopup : public ItemPopup {
public:
    UniversalChipPopup(CWidget& screen, std::string_view host);

    void show(const settings::ItemRow& chip);
};

/// The hero-soul tab of the bag: every stack of chips, with what it can do now.
class CUiSpiritList : public CWidget {
public:
    explicit CUiSpiritList(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// The hero recruited last flies over no screen of the next game.
    void endSignIn() override { mRecruiter.drop(); }
    void onChipToCardRet() { mRecruiter.onChipToCardRet(); }

private:
    void onUpdataSpiritListInfor(bool fromTop);
    void onUpdataListNodeInfor(Widget& row, int index);

    void onSpirit(int index);
    void onCall(int index);
    void onBreak(int index);
    void onUse(int index);

    ItemView stackAt(int index) const;

    ListView& mListView;
    UniversalChipPopup mPowerSpiritInfor;
    Recruiter mRecruiter;
    /// The stacks' keys in row order.
    std::vector<int> mSpiritTable;
};

} // namespace qz
