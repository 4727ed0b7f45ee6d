#pragma once

#include "interface/widget.h"
#include "screens/shell/home_ring.h"
#include "screens/shell/home_water_ball.h"

namespace qz {

/// The hub: the ring of features around the water ball, the fixed buttons, and their badges.
class CUiHome : public CWidget {
public:
    explicit CUiHome(const std::string& layout);

    void process(double nowTick) override;

    /// After a login: the entries take their start angles again, and the chat hint goes out.
    void InitSatellite();
    void surroundArray();
    /// Whether a line of the world chat waits unread.
    void onSetChatHint(bool flag);

private:
    void bindRingButtons();
    void bindFixedButtons();
    void bindCaptioned(const std::string& button, const std::string& caption,
                       std::function<void()> action);
    void addCentrePieces();
    engine::Animation& addHint(std::string_view path, engine::Vec2 offset);

    void SetActiveState();

    void onRingTouch(Widget& sender, WidgetEvent event);

    Widget& mMain;
    /// The middle of the screen, in mMain.
    engine::Vec2 mCentre;
    HomeRing mRing;
    HomeWaterBall mWaterBall;
    engine::Animation& mMailHint;
    engine::Animation& mSignHint;
    engine::Animation& mFriendHint;
    engine::Animation& mChatHint;
    bool mIsChatHint = false;
    bool mIsOddFrame = false;
};

} // namespace qz
