#pragma once

#include "consts/egame.h"
#include "interface/widget.h"

namespace qz {

/// The tab strip over the five lists of the bag, with a "new" badge for each.
class CUiPack : public CWidget {
public:
    explicit CUiPack(const std::string& layout);

    /// Keeps the menu bar's badge from outlasting those of the tabs.
    void process(double nowTick) override;

    /// Shows or removes the badge of a class's tab. A class without a tab is ignored.
    void setNew(ItemType itemClass, bool isNew);
    void clearBadges();
    /// Lights the tab of that class, which then takes no taps.
    void markCurrent(ItemType itemClass);

private:
    void onSwitchPanel(ItemType itemClass, const char* state);

    int mNewCount = 0;
};

} // namespace qz
