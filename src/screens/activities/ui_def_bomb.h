#pragma once

#include <string>
#include <vector>

#include "engine/animation.h"
#include "screens/activities/mini_game.h"

namespace qz {

/// Three bombs run down, and a tap defuses one. The less time is left on them, the more stars.
class CUiDefBomb : public CUiMiniGame {
public:
    explicit CUiDefBomb(const std::string& layout);

    void leave(const std::string& state, const std::string& next) override;
    /// An explosion under way no longer ends the game with its failure box.
    void endSignIn() override;

private:
    struct Bomb {
        Widget* widget = nullptr;
        engine::Animation* glow = nullptr;
        Countdown time = {};
        bool counting = false;
    };

    void onReSet() override;
    void stepFrame() override;
    void clearField() override;
    void drawClocks();

    void onDefBomb(Widget& control, WidgetEvent event, std::size_t index);
    void defuse(Bomb& bomb);
    void onDetectionBomb();

    std::vector<Bomb> mBomb;
    engine::Animation& mBomnAnim;
    /// The frames that were left on the defused bombs.
    int mLastTime = 0;
    bool mIsBomb = false;
    bool mIsDef = false;
    bool mIsSendBombMessage = false;
};

} // namespace qz
