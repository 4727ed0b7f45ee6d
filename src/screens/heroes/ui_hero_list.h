#pragma once

#include <optional>
#include <vector>

#include "interface/widget.h"
#include "rules/records/item.h"

namespace qz {

/// The heroes tab of the bag: every card, with the ways to its detail, training and inheritance.
class CUiHeroList : public CWidget {
public:
    explicit CUiHeroList(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void onUpdataHeroListInfor(bool fromTop = false);

    /// Once an inheritance has begun: the keys of the cards that can be consumed, in list order.
    /// The inheritance screens remove those that they use up.
    std::vector<int>& getLastHero() { return mLastHero; }
    /// The key of the card that inherits.
    std::optional<int> getInheritHero() const { return mInheritHero; }

private:
    void onComfirmToolsCount();
    void onUpdataHeroListNode(Widget& row, int index);

    void onHeroInfor(int index);
    void onHeroDevelop(int index);
    void offerBreakThrough(const ItemView& card);
    void onHeroInherit(int index);

    ItemView cardAt(int index) const;
    bool hasRune() const { return mCommonInheritCount > 0 || mVipInheritCount > 0; }

    ListView& mListView;
    /// The cards' keys in row order.
    std::vector<int> mRows;
    std::vector<int> mLastHero;
    std::optional<int> mInheritHero;
    /// How many cards could be consumed by an inheritance.
    int mInheritCount = 0;
    int mDevelopCount = 0;
    int mCommonInheritCount = 0;
    int mVipInheritCount = 0;
};

} // namespace qz
