#pragma once

#include "interface/widget.h"
#include "screens/heroes/soul_rows.h"

namespace qz {

/// The stacks of one quality whose shortfall the universal chips of that quality make up.
class CUiSpiritAllPowerful : public CWidget {
public:
    explicit CUiSpiritAllPowerful(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// The hero recruited last flies over no screen of the next game.
    void endSignIn() override { mRecruiter.drop(); }
    void onUpDataSlot(Quality quality);
    void onChipToCardRet() { mRecruiter.onChipToCardRet(); }

private:
    void onUpdataListNodeInfor(Widget& row, int index);

    void onCall(int index);
    void onBreak(int index);

    ListView& mListView;
    Recruiter mRecruiter;
    Quality mQuality{};
    /// The universal chips held of that quality.
    int mSpiritAllPowerCount = 0;
    /// The stacks' keys in row order.
    std::vector<int> mSpiritTable;
};

/// Switches to the state "spirit_all_power" and fills it.
void openUniversalChips(Quality quality);

} // namespace qz
