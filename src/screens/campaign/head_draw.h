#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/holder.h"
#include "engine/animation.h"
#include "engine/widgets/widget.h"

namespace qz {

/// The draw before a battle: five heads fly out of a vortex, the chosen one comes back, boxes of
/// facts about it are revealed one by one, and at last it rushes at the player.
///
/// The screen's layout holds the component `DrawHeads` (`head_1` to `head_5`, each with its
/// `out_line`) and a `DrawBox` for each reveal. The screen owns the draw, as a member.
class HeadDraw : public Holder {
public:
    static constexpr int kHeadCount = 5;

    struct Landing {
        engine::Vec2 point;
        double scale = 1;
    };

    /// The points are in the heads' parent.
    struct Flight {
        engine::Vec2 origin;
        std::array<Landing, kHeadCount> landings;
        double launchInterval = 0;
        /// Of the chosen head when it is back, and of the effect that it then wears.
        double chosenScale = 1;
        double effectScale = 1;
    };

    /// The campaign's flight, and that of the arena and conquer.
    static const Flight kStageFlight;
    static const Flight kOpponentFlight;

    struct Reveal {
        /// Seconds after the chosen head has arrived.
        double delay = 0;
        std::string box;
        /// Plays over the box before it shows. Without one it shows at once.
        std::string frame;
        std::function<void(engine::Widget& box)> fill;
    };

    /// What the screen adds to one draw, in the order in which it happens. Routines may be empty.
    struct Script {
        /// Gives a head its picture as it is launched.
        std::function<void(engine::Widget& head, bool chosen)> dress = {};
        /// The last head has landed.
        std::function<void()> onLanded = {};
        /// The chosen head turns back, and `headEffect` plays on it in place of its frame.
        std::function<void()> onReturn = {};
        std::string headEffect = {};
        /// It is back, and the centre effect plays.
        std::function<void()> onArrived = {};
        std::vector<Reveal> reveals = {};
        /// The boxes are hidden, and the head starts to rush at the player.
        std::function<void()> onRush = {};
        /// It has faded: time to start the battle.
        std::function<void()> onFinished = {};
    };

    /// Finds its controls below `root`.
    HeadDraw(engine::Widget& root, const Flight& flight);

    /// Resets, picks the chosen head, and launches the first head on the next frame.
    void start(Script script);
    /// Freezes the draw where it is; nothing of the script runs any more.
    void stop();
    /// Stops, and hides all that a draw shows.
    void reset();

    /// The burst that plays at the origin when the chosen head is back.
    engine::Animation& centreEffect() const { return mCentre; }

private:
    engine::Widget& head(int number) const;
    /// Launches the next head; false after the last.
    bool onRadioDirect();
    void onLastLanded();
    /// The chosen head returns, and the others fade.
    void onEnterRaid();
    void onArrived();
    void reveal(const Reveal& step);
    void showBox(const Reveal& step);
    void rush();
    void hideReveals();

    engine::Widget& mRoot;
    Flight mFlight;
    engine::Animation& mCentre;
    Script mScript;
    /// Both count from 1.
    int mHeadPointId = 1;
    int mChosen = 1;
    /// The head's effect and the boxes' frames.
    std::vector<engine::Handle<>> mEffects;
};

} // namespace qz
