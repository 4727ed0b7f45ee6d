#pragma once

#include <optional>
#include <string>

#include "consts/egame.h"
#include "core/value.h"
#include "interface/widget.h"
#include "screens/activities/prize_panel.h"

namespace qz {

/// What the worm hole's three games share: the clock, the claim of a grade, the reward panel with
/// its stars, the failure box and the way back. The layout holds the component `GamePrize`.
class CUiMiniGame : public CWidget {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Starts a new game.
    void enter(const std::string& state, const std::string& previous) override;
    /// Cancels the game's timers.
    void leave(const std::string& state, const std::string& next) override;
    /// Ends the game where it is: it claims nothing, shows no box and leads nowhere.
    void endSignIn() override;
    void process(double nowTick) override;

    /// The server has granted the reward.
    void onWormholesEndRet(const Value& msgData);

protected:
    /// A clock of whole seconds and frames that runs down.
    struct Countdown {
        int sec = 0;
        int point = 0;

        static Countdown of(int seconds) { return {seconds - 1, kFramesPerSecond}; }
        /// Frames added up, every 60 carried into a second.
        static Countdown ofFrames(int frames) {
            return {frames / kFramesPerSecond, frames % kFramesPerSecond};
        }
        /// Takes one frame off; false when none was left.
        bool step();
        /// The whole seconds and the frames left in the second, as they stand.
        void draw(Widget& seconds, Widget& frames) const;
    };

    CUiMiniGame(const std::string& layout, WormholesType type, std::string failureText);

    virtual void onReSet() = 0;
    /// Called once a frame, whatever the display's rate: the games' clocks count frames.
    virtual void stepFrame() {}
    /// Just before the reward panel opens.
    virtual void clearField() {}

    /// Ends the game with one to three stars.
    void claim(WormholesAssess grade, std::optional<int> count = {});
    /// Ends the game without a reward; the server hears nothing of it.
    void lose();
    /// Shows a box whose button leads back to the worm hole.
    void sendBack(const std::string& text);

private:
    void onPromtFailure();
    void onPrize(const Value& msgData);
    void onStar();
    void onPlayStarSound();
    void onClosePrize();
    void onEquipMove();

    WormholesType mType;
    std::string mFailureText;
    PrizePanel mPrizePanel;
    /// The layout's heading of the panel, for a reward that the server granted.
    std::string mWonHeading;
    WormholesAssess mResult = WormholesAssess::Zero;
};

} // namespace qz
