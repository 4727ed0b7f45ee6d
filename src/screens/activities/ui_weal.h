#pragma once

#include <map>
#include <string>
#include <vector>

#include "interface/widget.h"
#include "settings/system_tables.h"

namespace qz {

/// The welfare screen: three tabs of gift bags, and one that shows the sign-in calendar.
class CUiWeal : public CWidget {
public:
    /// The tabs of bags are numbered as the `Class` column of `WealBag`.
    enum class Tab { Online = 1, Login, Lv, Sign };

    explicit CUiWeal(const std::string& layout);

    /// Selects the sign tab.
    void enter(const std::string& state, const std::string& previous) override;
    /// Takes the ring off the chosen tab; the next frame puts it back. The glows stay.
    void leave(const std::string& state, const std::string& next) override;
    /// Keeps the tabs' glows, and the flag that the home screen's badge reads, up to date.
    void process(double nowTick) override;

    /// Shows the calendar.
    void onNote();
    /// Queues the reward popup with a bag's contents.
    void onBagInfo(const settings::WealBagRow& bag);
    /// Redraws the header and the list, from its first row if `isRefresh`.
    void refresh(bool isRefresh = false);
    void onPlayerInfor();

private:
    const settings::WealBagRow& bagAt(int index) const;
    bool hasClaimableBag(Tab tab) const;

    void drawTab(Widget& slot, int index);
    void drawRow(Widget& row, int index);

    void topIcon(int index);
    void onClaim(int index);

    ListView& mView;
    ListView& mTopView;
    /// The ids of each tab's bags, ascending.
    std::map<Tab, std::vector<int>> mBag;
    Tab mCurState = Tab::Sign;
};

} // namespace qz
