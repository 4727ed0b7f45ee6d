#pragma once

#include "network/request_lock.h"
#include "screens/pvp/opponent_draw.h"
#include "screens/pvp/result_panel.h"
#include "screens/pvp/slave_slots.h"

namespace qz {

class CUiConquer;

namespace ui_conquer {

/// True while the present conquer battle is a conquest, false for a rescue, release or revolt.
bool getFightState();
void setFightState(bool conquest);

/// The page, in the activities hub.
CUiConquer& page();
/// Keeps touches from the menu bar and the hub, or lets them through again.
void coverSurroundings(bool covered);

} // namespace ui_conquer

/// The hub's page on which the player conquers other players, and loots them as slaves.
class CUiConquer : public CWidget {
public:
    explicit CUiConquer(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    void process(double nowTick) override;
    void endSignIn() override { mResult.end(); }

    /// Puts the page at rest.
    void onConquerInit();
    /// Clears the selection and redraws the slots.
    void onByconquerInit() { mSlots.redraw(); }
    /// The server has chosen an opponent.
    void onQuestMatchPlayer(const RivalView& opponent);

    /// Keeps the report of a conquest, whose outcome result() shows after the playback.
    void onUpdataResult(const BattleReportView& report) { mReport = report; }
    void result();

private:
    void openEarnedSlots();
    void armShake();
    void setCovered(bool covered);
    void showWaiting();
    void showLaunch();

    void onConquer();
    void startBattle();
    void onResultClosed();

    OpponentDraw mDraw;
    SlaveSlots mSlots;
    ResultPanel mResult;
    Widget& mView;
    RequestLock mRequest;
    BattleReportView mReport;
    bool mDrawReady = true;
    double mLastTime = 0;
};

} // namespace qz
