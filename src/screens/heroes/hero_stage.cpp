/*
 * Draws a hero's plate, portrait and stats from the settings and the player's card, and runs the
 * glow of a hero who grows. GrowthGlow::play starts the effects, the sound and a short timer; the
 * timer calls onHeroAction, which pulses the portrait and calls onEnd when the pulse is over. stop
 * can cut in during either phase, and restores the portrait from the position and scale that the
 * constructor kept.
 */
#include "screens/heroes/hero_stage.h"

#include <cmath>

#include "base/tick_mgr.h"
#include "interface/common_fun_display.h"
#include "interface/item_icon.h"
#include "interface/sound.h"
#include "interface/zorder.h"
#include "rules/global_resources.h"
#include "rules/heroes.h"
#include "screens/heroes/light_copies.h"
#include "settings/growth_tables.h"

namespace qz {
namespace {

using namespace engine;

constexpr Vec2 kEffectPosition{218, -16};
constexpr int kLightCopies = 10;
// With the two times below this gives the delay of onEnd: 0.2 + 0.15 + 0.35 = 0.7 s.
constexpr double kPulseDelay = 0.2;
constexpr double kSwellTime = 0.15;
constexpr double kSettleTime = 0.35;
constexpr double kPulseScale = 1.1;
constexpr double kPulseRise = 12;

} // namespace

void drawHeroPlate(Widget& plate, const settings::ItemRow& hero, int lv, const PlateNames& names) {
    drawItemName(plate.at(names.name), hero);
    plate.at(names.quality).setImage(global::qualityIcon[hero.quality]);
    plate.at(names.grade).setNumber(lv);
    plate.at(names.element).setImage(global::heroElementSmall[hero.elemnt]);
    drawStars(plate, hero.star);
}

void drawTrainee(Widget& screen, const ItemView& card) {
    const settings::ItemRow& hero = rowOf(card);
    screen.at("hero").setImage(hero.image);
    drawHeroPlate(screen.at("hero_plate"), hero, card.lv(),
                  {.name = "name_asd", .quality = "quality_epic"});
    screen.at("attack_count").setNumber(std::ceil(card.attk()));
    screen.at("defense_count").setNumber(std::ceil(card.def()));
    screen.at("blood_count").setNumber(std::ceil(card.hp()));
}

void drawStatIcons(Widget& parent) {
    parent.at("attack").setImage(global::developAttrImage.attack);
    parent.at("defense").setImage(global::developAttrImage.defense);
    parent.at("blood").setImage(global::developAttrImage.blood);
}

// The potion's item type is looked up by the card's type, so two cards may count different
// potions.
int trainingPotions(const ItemView& card) {
    return bag(ItemType::Prop).findType(settings::CardDevelop.at(card.typeId()).itemId).count();
}

Animation& addStageEffect(Node& parent, std::string_view samPath, int z) {
    Animation& effect = parent.adopt(common_fun::getFlashAnim(samPath, false), z);
    effect.setPosition(kEffectPosition);
    return effect;
}

// The position and scale to restore are read here, so the portrait must stand at rest when the
// screen is built.
GrowthGlow::GrowthGlow(const Widget& screen)
    : mHero(screen.at("hero")), mHeroPosition(mHero.position()), mHeroScale(mHero.scale()),
      mSitDownAnim(addStageEffect(screen.at("sit_down"),
                                  "images/effect/peiyang_down/peiyang_down.sam",
                                  zorder::EffectLayer0)),
      mSitUpAnim(addStageEffect(screen.at("sit_up"), "images/effect/peiyang_up/peiyang_up.sam",
                                zorder::EffectLayer0)) {}

void GrowthGlow::play(const std::string& image, std::function<void()> onEnd) {
    mSitDownAnim.play(common_fun::kEffectSection);
    mSitUpAnim.play(common_fun::kEffectSection);
    setLightCopies(mHero, image, kLightCopies);
    sound::playEffect(global::SoundEffect.develop);
    tick_mgr::after(kPulseDelay, this, &GrowthGlow::onHeroAction, std::move(onEnd));
}

// The timer covers the first 0.2 s and the actions the rest, so both must end or onEnd could still
// be called. The pulse is relative: cut off midway it would leave the portrait displaced, and the
// next play would start from there.
void GrowthGlow::stop() {
    tick_mgr::unregister(this);
    mSitDownAnim.stop();
    mSitUpAnim.stop();
    mHero.stopAllActionsInTree();
    mHero.setPosition(mHeroPosition);
    mHero.setScale(mHeroScale);
    hideLightCopies(mHero);
}

void GrowthGlow::onHeroAction(const std::function<void()>& onEnd) {
    // Both sequences return to their start: 1.1 * (1 / 1.1) = 1 for the scale, 12 - 12 = 0 for the
    // height. They run side by side, and just the second carries onEnd, so that it is called once.
    mHero.run(sequence(scaleBy(kSwellTime, kPulseScale), scaleBy(kSettleTime, 1 / kPulseScale)));
    mHero.run(sequence(moveBy(kSwellTime, {0, kPulseRise}), moveBy(kSettleTime, {0, -kPulseRise}),
                       call(onEnd)));
    runLightCopies(mHero, sequence(fadeIn(kSwellTime), fadeOut(kSettleTime)));
}

} // namespace qz
