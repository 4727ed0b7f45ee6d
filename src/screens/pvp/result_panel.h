#pragma once

#include <optional>

#include "interface/widget.h"
#include "rules/records/battle_report.h"

namespace qz {

/// The panel that follows an arena or conquer battle. Its screen owns it, as a member.
class ResultPanel : public Holder {
public:
    /// Builds it, hidden, in the middle of `host`. `onClosed` runs when the player has closed it.
    ResultPanel(CWidget& owner, Widget& host, std::function<void()> onClosed,
                std::function<void()> onReplay = {});

    void showWin(std::string_view text, std::optional<int> itemId);
    /// Closing it then leads to the ways to grow stronger.
    void showLoss(std::string_view text);
    /// The outcome of a conquer battle: `won` is followed by the skill book that it brought.
    void showConquerOutcome(const BattleReportView& report, const std::string& won,
                            std::string_view lost);
    void hide() { mPanel.setVisible(false); }
    /// Hidden, and the advice that a closed loss still has to bring is dropped: the game is over.
    void end();

private:
    void open(bool won);
    void onClose();
    void onReplay();

    Widget& mPanel;
    std::function<void()> mOnClosed;
    std::function<void()> mOnReplay;
    bool mWon = false;
};

/// The name of an item; empty when it has no row.
std::string itemName(int typeId);

} // namespace qz
