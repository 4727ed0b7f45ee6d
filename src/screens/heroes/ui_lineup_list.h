#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "interface/widget.h"

namespace qz {

/// Picks the card for one lineup position, from all that the player owns. The server's new lineup
/// then leads to the lineup screen.
class CUiLineupList : public CWidget {
public:
    explicit CUiLineupList(const std::string& layout);

    /// `lastState`, "lineup" or "hero_info", is where `ok` leads.
    void Init(int position, std::string lastState);

private:
    void onType(int tab);
    void onSwitchType(int tab);
    void updateData(Widget& row, int index);

    void onSlotChange(int index);
    void onCheckHero(int index);
    void onBtnClicked();

    ListView& mView;
    /// The keys of the cards of each tab, as the bag held them at Init. A tab shows those of them
    /// still in the bag, sorted by their records of the moment.
    std::array<std::set<int>, 4> mLists;
    /// The keys of the cards of the tab shown, in row order.
    std::vector<int> mHeroList;
    /// The position being filled.
    int mHeroId = 0;
    std::string mLastState = "lineup";
};

namespace lineup_list {

/// Switches to the picker and calls Init.
void open(int position, std::string lastState);

} // namespace lineup_list
} // namespace qz
