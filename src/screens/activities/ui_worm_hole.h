#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "consts/egame.h"
#include "core/value.h"
#include "engine/animation.h"
#include "engine/particles.h"
#include "interface/widget.h"
#include "screens/activities/prize_panel.h"

namespace qz {

/// The hub's worm hole. A crossing turns a reel that stops on the event which the server drew:
/// nothing, one of three games, a gold box or a battle.
class CUiWormHole : public CWidget {
public:
    explicit CUiWormHole(const std::string& layout);

    /// Drops a crossing that is under way.
    void enter(const std::string& state, const std::string& previous) override;
    /// Forgets the drawn event. Crossings stay refused until the page is entered again.
    void leave(const std::string& state, const std::string& next) override;
    /// The prizes of a gold box fly over no screen of the next game.
    void endSignIn() override { reset(); }
    /// Steps the reel.
    void process(double nowTick) override;

    /// The server has no refusal of a crossing for the page: until this comes, the page waits.
    void onWormholesBeginRet(const Value& msgData);
    /// The contents of a gold box.
    void onWormholesEndRet(const Value& msgData);

private:
    void reset();
    /// Resets, and waits for the next shake.
    void endCrossing();
    void armShake();
    void armShakeSoon();

    void onShake();
    void onUse();
    void cross();
    void offerEnergy();
    void request(std::string_view name, const Value& payload = {});

    void slowReel();
    void crawlReel();
    void stopReel();
    void dispatch();
    void showNothing();
    void openGoldBox(const Value& prize);
    void closeGoldBox();

    Widget& mNonePrompt;
    Widget& mEvents;
    Widget& mGetMessagePanel;
    PrizePanel mGoldBoxPrompt;
    engine::ParticleSystem& mParticleSystem;
    engine::Animation& mAbsorbEvent;
    /// The reward icons fly one above it.
    int mEquipNodeZOrder;

    /// Between enter() and leave(). Shakes made elsewhere must never start a crossing.
    bool mIsChosen = false;
    /// No crossing is under way.
    bool mCanEnter = true;
    WormholesType mEventId{};
    /// The seconds between the reel's steps, while it turns.
    std::optional<double> mSpeed;
    double mLastTime = 0;
    /// The picture that the reel last stepped to.
    int mImageId = 0;
};

} // namespace qz
