#pragma once

#include <vector>

#include "screens/pvp/result_panel.h"

namespace qz {

/// Who is enslaved among the player and the friends, and the battles that free them.
class CUiConquerRescue : public CWidget {
public:
    explicit CUiConquerRescue(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    void process(double nowTick) override;
    void endSignIn() override { mResult.end(); }

    /// Rebuilds the list.
    void onRescueInit();
    /// Keeps the report of a rescue or a revolt, whose outcome is shown after the playback.
    void onUpdataResult(const BattleReportView& report) { mReport = report; }

private:
    enum class Action { None, Rescue, Revolt };

    void showList();
    void drawRow(Widget& row, int index);
    void showResult();
    void setCovered(bool covered);

    void onHelp();
    void onRevolt();
    void onRescue(int index);
    void onResultClosed();

    ListView& mListView;
    Widget& mView;
    ResultPanel mResult;
    /// The captives' player ids, the player's own first.
    std::vector<int> mShown;
    BattleReportView mReport;
    Action mAction = Action::None;
    double mLastTime = 0;
};

} // namespace qz
