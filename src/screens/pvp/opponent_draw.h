#pragma once

#include "engine/particles.h"
#include "rules/records/pvp.h"
#include "screens/campaign/head_draw.h"

namespace qz {

/// What the arena and the conquer page share of a challenge: the round button, the vortex, and the
/// draw that reveals the opponent. The layout holds the components `OpponentDraw` and `DrawButton`.
class OpponentDraw {
public:
    struct Parts {
        /// The `OpponentDraw`, and the control at whose centre the vortex lies.
        engine::Widget& stage;
        engine::Widget& vortexHost;
        std::string_view hole;
        engine::Vec2 holeOffset;
        std::string_view stars;

        engine::Widget& button;
        engine::Widget& caption;
        /// The caption's path without ".png"; the grey one ends in "_g.png".
        std::string captionStem;
        engine::Widget& highlightHost;
    };

    struct Steps {
        /// The opponent's head turns back to the centre.
        std::function<void()> onReveal;
        /// It starts to rush at the player, and has faded.
        std::function<void()> onRush;
        std::function<void()> onFinished;
    };

    explicit OpponentDraw(const Parts& parts);

    /// The button is touchable and in colour, or neither.
    void setReady(bool ready);
    /// The caption alone.
    void setCaptionReady(bool ready);
    void start(const RivalView& opponent, Steps steps);
    void stop() { mHeads.stop(); }
    /// Back to the look at rest.
    void reset();

    engine::ParticleSystem& stars() const { return mStars; }

private:
    void showVortex(bool shown);

    HeadDraw mHeads;
    engine::Animation& mHole;
    engine::ParticleSystem& mStars;
    engine::Widget& mButton;
    engine::Widget& mCaption;
    std::string mCaptionStem;
};

/// Whether the player has the energy for a battle. If not, the item shop is offered.
bool hasEnergyToFight();

} // namespace qz
