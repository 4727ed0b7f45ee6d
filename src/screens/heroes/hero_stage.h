// What the screens that show one hero on a pedestal have in common.
#pragma once

#include <functional>

#include "engine/animation.h"
#include "interface/widget.h"
#include "rules/records/item.h"
#include "settings/item_tables.h"

namespace qz {

/// The names that a layout gives to the parts of its component `HeroPlate`.
struct PlateNames {
    const char* name = "name";
    const char* quality = "quality";
    const char* grade = "grade_count";
    const char* element = "elemnt";
};

/// Name, quality, level, element and stars.
void drawHeroPlate(Widget& plate, const settings::ItemRow& hero, int lv,
                   const PlateNames& names = {});

/// Fills the portrait, the plate and the three stats of either training screen.
void drawTrainee(Widget& screen, const ItemView& card);
/// Sets the icons `attack`, `defense` and `blood`.
void drawStatIcons(Widget& parent);
/// How many of the potions that train this card the player holds.
int trainingPotions(const ItemView& card);

/// Adds an animation, which rests until it is played, at the place of a stage's effects.
engine::Animation& addStageEffect(engine::Node& parent, std::string_view samPath, int z);

/// The glow of a hero who grows, on the component `HeroStage`. A screen holds it as a member.
class GrowthGlow : public Holder {
public:
    explicit GrowthGlow(const Widget& screen);

    /// Plays the effects and the sound, and pulses the portrait. `onEnd` follows after 0.7 s.
    void play(const std::string& image, std::function<void()> onEnd);
    /// Ends a glow where it is, without `onEnd`, and puts the portrait back in its place.
    void stop();

private:
    void onHeroAction(const std::function<void()>& onEnd);

    Widget& mHero;
    const engine::Vec2 mHeroPosition;
    const float mHeroScale;
    engine::Animation& mSitDownAnim;
    engine::Animation& mSitUpAnim;
};

} // namespace qz
