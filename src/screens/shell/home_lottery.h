#pragma once

#include "core/value.h"
#include "interface/widget.h"

namespace qz {

namespace ui_home {
/// The picks that may still be made: the hub's own, whichever panel shows them.
int& lotteryCount();
} // namespace ui_home

/// The login lottery: nine cards, face down, of which the player may pick a few.
class HomeLottery : public CWidget {
public:
    /// `onClosed` runs when the player has closed the panel.
    explicit HomeLottery(std::function<void()> onClosed);

    /// Deals the cards anew, and shows them unless the tutorial is still at its beginning.
    void open();
    /// Hides the panel and turns every card face down.
    void reSetLottery();
    /// `msg` is an accepted SC_LoadLotteryRet.
    void onChooseLotteryRet(const Value& msg);

private:
    Widget* findCard(int number) const;
    void onLastLotteryOpen();

    void onChooseLottery(int number);
    void onCloseLottery();
    void close();

    std::function<void()> mOnClosed;
    /// The numbers of the cards that were not picked.
    std::vector<int> mLotteryTable;
};

} // namespace qz
