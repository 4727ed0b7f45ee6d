#pragma once

#include "screens/battle/playback/skill_layer.h"
#include "screens/battle/playback/stage.h"

namespace qz::ui_combat {

/// Leaves under `parent` a still copy of the picture as it is drawn now, which fades out in
/// `life` seconds, or sooner when the picture is fading itself.
engine::Sprite& leaveAfterImage(engine::Node& parent, const engine::Sprite& picture, int z,
                                double life);

/// The effects that the battle plays of its own accord. They only animate.
class SystemEffects {
public:
    SystemEffects(Stage& stage, const SkillLayer& layer) : mStage(stage), mLayer(layer) {}

    /// Zooms out to the whole field, bounces the background and calls `then`.
    void prologue(Step then) const;
    void bounceBackground(int count) const;
    /// Darkens the background, and keeps it so for that many seconds.
    void setDarkenTime(double seconds) const;
    void shakeCamera(int count, double firstDelay, double pause) const;

    /// Slides a picture across the darkened field, and calls `then`.
    void waveBanner(std::string_view image, Step then) const;
    /// A side's six slots start `offset` away from their places, and move back to them.
    void slideIn(Vec2 offset, double seconds, bool ownSide) const;
    /// The player's side comes up from below the screen.
    void marchIn() const;
    /// A side's elites and bosses fall into their slots from `offset` away.
    void dropIn(Vec2 offset, double seconds, bool ownSide) const;
    /// The enemies' do, from above.
    void dropInEnemies() const;
    /// Hides the slot, and lets a copy of its card spin away.
    void flyOff(Slot& slot) const;
    /// Fades any node out, and calls `then`.
    static void fadeAway(engine::Node& node, double seconds, Step then);
    /// A damage number swells, rises and goes.
    void popNumber(engine::Node& label, combatHarmType type) const;
    /// Moves a picture of the skill layer, leaving fading after-images.
    void shadowEffect(engine::Sprite& picture, Vec2 from, Vec2 to, double seconds) const;

private:
    void dropIn(Slot& slot, Vec2 offset, double seconds) const;

    Stage& mStage;
    const SkillLayer& mLayer;
};

} // namespace qz::ui_combat
