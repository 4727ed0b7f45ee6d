#pragma once

#include "interface/widget.h"
#include "network/request_lock.h"
#include "screens/pvp/opponent_draw.h"

namespace qz {

/// What whoever starts an arena battle tells those who end it.
namespace ui_athletics {

/// True for the player's own challenge, false for a counter-attack from a mail.
bool getAthFightState();
void setAthFightState(bool ownChallenge);
/// The state to show when the battle ends.
std::string getReturnState();
void setReturnState(std::string state);

} // namespace ui_athletics

/// The arena's main screen: the top three, and the draw of an opponent.
class CUiAthletics : public CWidget {
public:
    explicit CUiAthletics(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;

    /// Redraws the top three.
    void rankInfo();
    /// The server has chosen an opponent.
    void onQuestMatchPlayer(const RivalView& opponent);

    /// Arms or disarms the shake that starts a challenge. Only the shown screen can be armed.
    void setShakeFight(bool armed);
    /// Whether the screen is idle.
    bool getIsAthletics() const { return mIsAthletics; }
    /// Makes it idle.
    void onAthleticsSet();

private:
    void onInit();
    void showFaces(bool shown);
    void showWaiting();
    void showSurroundings(bool shown);

    void onShakeFight();
    void startBattle();

    OpponentDraw mDraw;
    Widget& mView;
    RequestLock mRequest;
    RivalView mMatchPlayer;
    bool mIsAthletics = true;
};

} // namespace qz
