#pragma once

#include <optional>
#include <string>

#include "interface/widget.h"
#include "screens/campaign/head_draw.h"

namespace qz {
namespace engine {
class ParticleSystem;
}
namespace settings {
struct RaidRow;
}

/// One chapter of the campaign, and the draw of the stage to fight in it.
class CUiChallenge : public CWidget {
public:
    explicit CUiChallenge(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    void process(double nowTick) override;

    void onPlayerInfor();
    /// The player has reached a new world, or a new chapter; the next entry announces it.
    void setWillId(std::optional<int> exploreId) { mWillExploreId = exploreId; }
    void setWillSceneId(std::optional<int> sceneId) { mWillSceneId = sceneId; }

private:
    enum class Phase { Ready, Drawing, Starting };

    void setNewSceneId(int sceneId);
    void setNewExploreId(int exploreId);
    void armShake();
    void armShakeSoon();

    void onRaidSet();
    void drawChapter();
    void drawStageBar();
    void setEnterButton(bool enabled, const char* skin, const char* caption);
    void showSurroundings(bool shown);

    void onChallenge();
    void onShakeRaid();
    bool mayDraw();
    void offerStamina();
    /// Resets the draw, disables the enter button (greyed when it was `pressed`, rather than shaken
    /// for), and draws a stage. False when none can be drawn.
    bool startDraw(bool pressed);
    /// Until the screen is left.
    void turnSweepOff();
    HeadDraw::Script scriptFor(const settings::RaidRow& stage);
    void onLanded();
    void onArrived(const settings::RaidRow& stage);
    void onStar(int number, int earned);
    void onPlayStarSound();
    void onCombat();
    void startBattle(int raidId);
    void onExploreBack();

    HeadDraw mDraw;
    std::array<engine::ParticleSystem*, 2> mParticles{};
    engine::Handle<> mVortex;
    /// What marks the arrival of an elite or a boss.
    engine::Handle<> mRankEffect;
    int mChooseExploreId = 0;
    int mSceneId = 0;
    std::optional<int> mWillExploreId;
    std::optional<int> mWillSceneId;
    /// Ready also while a drawn stage may still be drawn anew.
    Phase mPhase = Phase::Ready;
};

} // namespace qz
