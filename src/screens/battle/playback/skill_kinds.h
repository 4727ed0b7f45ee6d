/*
 * Declares the builder that turns a looked-up skill into a `PreparedSkill`, which the sequencer
 * starts when its time comes. The private methods fall into three groups: one per kind of skill,
 * `perTarget` and `area` to assemble the result, and small pieces that they share.
 */
#pragma once

#include "engine/action.h"
#include "screens/battle/playback/hits.h"

namespace qz::ui_combat {

/// The `type` of a `SkillShow` row.
enum class SkillKind {
    // Cast straight from the row's `type`, so the order is part of the data: `Projectile` is 2 and
    // `FullScreen` is 8. A new kind belongs at the end.
    Dash = 1,
    Projectile,
    OnTarget,
    CampArea,
    Columns,
    Row,
    ParticleProjectile,
    FullScreen,
};

/// Turns the use of a skill into an animation, in one of eight ways.
class SkillKinds {
public:
    // Keeps references only, and the steps it returns keep `this`, so all of these must outlive
    // the animations.
    SkillKinds(Stage& stage, const SkillLayer& layer, const SystemEffects& effects,
               const Hits& hits)
        : mStage(stage), mLayer(layer), mEffects(effects), mHits(hits) {}

    /// Plays nothing yet. `onEnd` is called once, when the animation is over.
    PreparedSkill skillType(const SkillUse& use, const Step& onEnd) const;

private:
    using Effects = std::vector<engine::Handle<engine::Animation>>;

    PreparedSkill dash(const SkillUse& use, const Step& onEnd) const;

    PreparedSkill projectile(const SkillUse& use, const Step& onEnd) const;
    PreparedSkill onTarget(const SkillUse& use, const Step& onEnd) const;
    PreparedSkill particleProjectile(const SkillUse& use, const Step& onEnd) const;
    // The tracks run side by side; `needTime` is passed on unchanged for the sequencer's timing.
    PreparedSkill perTarget(const SkillUse& use, std::vector<engine::Action> tracks,
                            double needTime) const;

    PreparedSkill spot(const SkillUse& use, Vec2 position, const Step& onEnd) const;
    PreparedSkill columns(const SkillUse& use, const Step& onEnd) const;
    PreparedSkill row(const SkillUse& use, const Step& onEnd) const;
    // `lead` is the wait in seconds before the effects start.
    PreparedSkill area(const SkillUse& use, Effects effects, double lead) const;

    engine::Animation& makeEffect(const SkillUse& use, Vec2 position, Step onEnd = {}) const;
    engine::Action strike(const SkillUse& use, const Hit& hit) const;
    engine::Action shake(const SkillUse& use, double firstDelay) const;
    engine::Action badge(const SkillUse& use) const;

    // Read only for the places of slots, by `columns` and `row`.
    Stage& mStage;
    const SkillLayer& mLayer;
    const SystemEffects& mEffects;
    const Hits& mHits;
};

} // namespace qz::ui_combat
