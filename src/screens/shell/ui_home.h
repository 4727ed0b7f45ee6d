#pragma once

#include "core/value.h"
#include "interface/widget.h"
#include "screens/shell/home_ring.h"
#include "screens/shell/home_shake.h"
#include "screens/shell/home_water_ball.h"

namespace qz {

class HomeBoard;
class HomeLottery;

/// The hub: the ring of features around the water ball, the fixed buttons, and their badges. The
/// login lottery and the announcement board open over it, and a shake leads to some feature.
class CUiHome : public CWidget {
public:
    explicit CUiHome(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// The lottery of the game that is over is dealt anew, closed, with no picks.
    void endSignIn() override;
    void leave(const std::string& state, const std::string& next) override;
    void process(double nowTick) override;

    /// After a login: the entries take their start angles again, and the chat hint goes out.
    void InitSatellite();
    void surroundArray();
    /// Whether a line of the world chat waits unread.
    void onSetChatHint(bool flag);

    void onLoadLottery();
    void onChooseLotteryRet(const Value& msg);
    /// Makes the next entry into the hub show the announcement board.
    void onSetGameBoardCount();

private:
    void bindRingButtons();
    void bindFixedButtons();
    void bindCaptioned(const std::string& button, const std::string& caption,
                       std::function<void()> action);
    void addCentrePieces();
    engine::Animation& addHint(std::string_view path, engine::Vec2 offset);

    void SetActiveState();

    void onRingTouch(Widget& sender, WidgetEvent event);
    void armShake(bool isCovered);
    void onShake();

    /// Reseeds the random numbers that the whole client shares, before anything below draws one;
    /// a run that was given a seed keeps it.
    struct ClockSeed {
        ClockSeed();
    } mClockSeed;
    Widget& mMain;
    /// The middle of the screen, in mMain.
    engine::Vec2 mCentre;
    HomeRing mRing;
    HomeWaterBall mWaterBall;
    engine::Animation& mMailHint;
    engine::Animation& mSignHint;
    engine::Animation& mFriendHint;
    engine::Animation& mChatHint;
    HomeLottery& mLoadLottery;
    HomeBoard& mGameBoard;
    ShakeShortcuts mShakeShortcuts;
    bool mIsChatHint = false;
    bool mIsOddFrame = false;
};

} // namespace qz
