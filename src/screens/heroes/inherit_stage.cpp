/*
 * Stages an inheritance: show places the two portraits, absorb dissolves the fodder and then
 * pulses the hero, and clear ends both. A timer joins the two phases, not the end of the fodder's
 * actions, so their lengths have to agree. The fodder is a sprite inside an inverted clip, built
 * anew by show and taken away by clear.
 */
#include "screens/heroes/inherit_stage.h"

#include "base/tick_mgr.h"
#include "engine/sprite.h"
#include "interface/common_fun_display.h"
#include "interface/controls/mask.h"
#include "interface/sound.h"
#include "interface/zorder.h"
#include "rules/global_resources.h"
#include "screens/heroes/hero_stage.h"
#include "screens/heroes/inheritance.h"
#include "screens/heroes/light_copies.h"

namespace qz {
namespace {

using namespace engine;

constexpr int kLightCopies = 5;
constexpr Vec2 kFodderPosition{108, 138};
constexpr int kFodderTag = 255;

constexpr int kFodderPulses = 6;
constexpr double kFodderPulseTime = 0.125;
constexpr double kAbsorbTime = 5;
constexpr int kHeroPulses = 2;
constexpr double kHeroPulseTime = 0.085;
constexpr double kHeroPulseScale = 1.1;

Node& addPedestalClip(Widget& parent) {
    Mask& clip = parent.add<Mask>();
    clip.setPolygonStencil({{{12, -100}, {172, -100}, {172, 52}, {12, 52}}});
    // Inverted, the stencil hides what lies inside the rectangle and shows the rest, so the fodder
    // vanishes as it sinks into it.
    clip.setInverted(true);
    return clip;
}

Action flicker(double seconds, int times) {
    return repeat(sequence(fadeIn(seconds), fadeOut(seconds)), times);
}

} // namespace

// The clip has to exist before the upper effect, which is added to it; the order of the members in
// the class ensures this.
InheritStage::InheritStage(const Widget& screen)
    : mHero(screen.at("hero")), mHeroScale(mHero.scale()),
      mSilhouette(inheritance::addSilhouette(screen.at("inherit_Hero"))),
      mClip(addPedestalClip(screen.at("sit_up"))),
      mLowerEffect(addStageEffect(screen.at("sit_down"),
                                  "images/effect/chuancheng_down/chuancheng_down.sam",
                                  zorder::EffectLayer0)),
      mUpperEffect(addStageEffect(mClip, "images/effect/chuancheng_up/chuancheng_up.sam",
                                  zorder::EffectLayer1)) {}

void InheritStage::show(const std::string& heroImage, const std::string& fodderImage) {
    clear();
    mHero.setImage(heroImage);
    mInheritHero = mClip.adopt(make<Sprite>(fodderImage), zorder::Normal);
    mInheritHero->setTag(kFodderTag);
    mInheritHero->setScale(mHeroScale);
    mInheritHero->setPosition(kFodderPosition);
    setLightCopies(*mInheritHero, fodderImage, kLightCopies);
}

// Timer and actions both go, since either may hold the pending onEnd. The first show gets here
// before there is any fodder, with mInheritHero still empty.
void InheritStage::clear() {
    tick_mgr::unregister(this);
    mLowerEffect.stop();
    mUpperEffect.stop();
    mHero.stopAllActionsInTree();
    mHero.setScale(mHeroScale);
    hideLightCopies(mHero);
    mSilhouette.setVisible(false);
    mInheritHero.remove();
}

// Needs a show before it, since dissolveFodder runs its actions on the fodder.
void InheritStage::absorb(std::function<void()> onEnd) {
    mUpperEffect.play(common_fun::kEffectSection);
    mLowerEffect.play(common_fun::kEffectSection);
    setLightCopies(mHero, mHero.image().path(), kLightCopies);
    dissolveFodder();
    tick_mgr::after(kAbsorbTime, this, &InheritStage::pulseHero, std::move(onEnd));
    sound::playEffect(global::SoundEffect.inherit);
}

void InheritStage::dissolveFodder() {
    const Action rise = moveBy(0.33, {0, 40});
    const Action throb = sequence(scaleTo(kFodderPulseTime, 0.32), scaleTo(kFodderPulseTime, 0.36));
    const Action pale = fadeTo(0.9, 76);
    const Action sink = parallel(moveBy(0.5, {0, -120}), fadeTo(0.5, 0), scaleBy(0.5, 1, 2));
    mInheritHero->run(sequence(rise, repeat(throb, kFodderPulses), pale, sink));
    // The copies begin with the same rise, so their flicker starts with the throbs at 0.33 s and
    // lasts as long, 6 * 0.25 = 1.5 s.
    runLightCopies(*mInheritHero, sequence(rise, flicker(kFodderPulseTime, kFodderPulses)));
}

void InheritStage::pulseHero(const std::function<void()>& onEnd) {
    const Action throb = sequence(scaleBy(kHeroPulseTime, kHeroPulseScale),
                                  scaleBy(kHeroPulseTime, 1 / kHeroPulseScale));
    // onEnd is captured by value, as the reference may be gone when the action runs. The
    // silhouette is shown first, so an onEnd that calls show or clear hides it again.
    mHero.run(sequence(repeat(throb, kHeroPulses), call([this, onEnd] {
                           mSilhouette.setVisible(true);
                           onEnd();
                       })));
    runLightCopies(mHero, flicker(kHeroPulseTime, kHeroPulses));
}

} // namespace qz
