#pragma once

#include "interface/widget.h"
#include "rules/records/pvp.h"
#include "screens/pvp/result_panel.h"

namespace qz {

/// The panel over the three arena screens: the player's standing, and the popups of the rank
/// boxes, the points exchange, the rules and a battle's result.
class CUiAthleticsState : public CWidget {
public:
    /// What the list popup shows.
    enum class ListMode { None, Box, ExchangeBox };

    explicit CUiAthleticsState(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void process(double nowTick) override;
    void endSignIn() override { mResult.end(); }

    void onUpdataAthleticsInfo(const ArenaView& info);
    /// The draw screen locks the panel's buttons while it is busy.
    void setButtonTouchTrue() { setButtonsTouchable(true); }
    void setButtonTouchFalse() { setButtonsTouchable(false); }

    bool hasPopup() const { return mView.isVisible(); }
    ListMode getState() const { return mState; }
    /// Both refill their list in place.
    void onUpdatalistBox();
    void onExchangeBoxUpdataListBox();

    /// Shows how the last arena battle ended.
    void onResult();

private:
    Widget& addPopup(std::string_view layout);
    void onInit();
    void hidePopups();
    void setButtonsTouchable(bool touchable);
    void drawBox(Widget& row, int index);
    void drawOffer(Widget& row, int index);

    void openPopup(Widget& popup);
    void openList(ListMode mode);
    void onExplain();
    void onClosePopup();
    void onDailyReward();
    void onClaimBox(int index);
    void onExchange(int index);

    Widget& mView;
    Widget& mBox;
    Widget& mMessageBox;
    ResultPanel mResult;
    ListView& mGiftList;
    ListView& mExchangeList;
    ListMode mState = ListMode::None;
    double mLastTime = 0;
};

} // namespace qz
