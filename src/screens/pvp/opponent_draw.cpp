/*
 * Runs the draw that reveals an opponent, around a round button and a vortex. `start` hands the
 * head animation its pictures, timed labels and the caller's steps; the vortex disappears when the
 * rush begins. `reset` undoes this and makes the button ready again. The caller greys the button
 * itself, since `start` does not touch it.
 */
#include "screens/pvp/opponent_draw.h"

#include <cmath>

#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/zorder.h"
#include "platform/random.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/pvp/rank_face.h"

namespace qz {
namespace {

using engine::Widget;

constexpr const char* kHighlight = "images/effect/fuben_xuanzhekuang_01/fuben_xuanzhekuang_01.sam";
constexpr engine::Vec2 kHighlightOffset{0, 19};
constexpr const char* kHeadBurst = "images/effect/fubenzhongjian_02/fubenzhongjian_02.sam";

// The lambdas copy `opponent`, because they run during the animation, long after the caller's
// reference may have gone. The fighting strength is rounded up: 1200.2 shows as 1201.
std::vector<HeadDraw::Reveal> revealsOf(const RivalView& opponent) {
    return {
        {0.75, "fight", "images/effect/kuangkuang_31/kuangkuang_31.sam",
         [=](Widget& box) { box.at("fight_count").setNumber(std::ceil(opponent.fight())); }},
        {1, "fall", "images/effect/kuangkuang_30/kuangkuang_30.sam",
         [=](Widget& box) { box.at("rank").setNumber(opponent.rank()); }},
        {1.25, "name", "images/effect/kuangkuang_32/kuangkuang_32.sam",
         [=](Widget& box) { box.at("raid_name").setText(opponent.playerName()); }},
        {1.5, "lv_info", "", [=](Widget& box) { box.at("lv").setNumber(opponent.lv()); }},
    };
}

} // namespace

// The hole is shifted from the centre of its host by `holeOffset`, while the stars sit exactly on
// the centre.
OpponentDraw::OpponentDraw(const Parts& parts)
    : mHeads(parts.stage, HeadDraw::kOpponentFlight),
      mHole(common_fun::addLoopingEffect(parts.vortexHost, parts.hole,
                                         parts.vortexHost.size().centre() + parts.holeOffset,
                                         zorder::EffectLayer0)),
      mStars(parts.vortexHost.adopt(engine::make<engine::ParticleSystem>(parts.stars),
                                    zorder::EffectLayer2)),
      mButton(parts.button), mCaption(parts.caption), mCaptionStem(parts.captionStem) {
    mStars.setPosition(parts.vortexHost.size().centre());
    common_fun::addLoopingEffect(parts.highlightHost, kHighlight,
                                 parts.highlightHost.size().centre() + kHighlightOffset,
                                 zorder::EffectLayer3);
}

void OpponentDraw::setReady(bool ready) {
    mButton.setTouchEnabled(ready);
    mButton.setImage(ready ? "loadui/widgets/icon_round_01.png"
                           : "loadui/widgets/icon_round_01g.png");
    setCaptionReady(ready);
}

void OpponentDraw::setCaptionReady(bool ready) {
    mCaption.setImage(mCaptionStem + (ready ? ".png" : "_g.png"));
}

// The chosen head gets the opponent's picture, the others a random one. A random index that names
// no icon falls back to the placeholder in `headImage`.
void OpponentDraw::start(const RivalView& opponent, Steps steps) {
    mHeads.start({
        .dress =
            [opponent](Widget& head, bool chosen) {
                const int decoy = platform::random::between(1, global::playerIcon.size());
                head.setImage(headImage(chosen ? opponent.cardId() : decoy));
            },
        .onReturn = std::move(steps.onReveal),
        .headEffect = kHeadBurst,
        .reveals = revealsOf(opponent),
        .onRush =
            [this, onRush = std::move(steps.onRush)] {
                // Hidden before the caller's step runs, so that step already finds the stage
                // without the vortex.
                showVortex(false);
                onRush();
            },
        .onFinished = std::move(steps.onFinished),
    });
}

// The vortex has to be shown again here, as a draw that got as far as the rush has hidden it.
void OpponentDraw::reset() {
    mHeads.reset();
    showVortex(true);
    setReady(true);
}

void OpponentDraw::showVortex(bool shown) {
    mHole.setVisible(shown);
    mStars.setVisible(shown);
}

// One point of energy is enough. A failing check also opens the shop offer, so it belongs at the
// moment of a challenge and not in code that merely draws.
bool hasEnergyToFight() {
    if (player().energy() >= 1)
        return true;
    offerItemShop("精力不足，是否前往商城购买精力药水？");
    return false;
}

} // namespace qz
