#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interface/widget.h"

namespace qz {

/// Picks the hero for one of the oracle's sites, among those who sit on none.
class CUiListenOracleChoose : public CWidget {
public:
    explicit CUiListenOracleChoose(const std::string& layout);

    /// Lists the heroes for that site, with none chosen.
    void onUpdataHeroList(int site);
    /// The server has placed the hero.
    void onChangeListenHeroRet();

private:
    void onHeroListEvent(Widget& row, int index);
    void drawConfirmButton();
    void onChangeHero(int index, bool checked);
    void onEnter();

    ListView& mListViewHero;
    int mListenSite = 0;
    /// Slot indexes, in the order of the rows.
    std::vector<int> mAllHero;
    std::optional<int> mChoose;
};

} // namespace qz
