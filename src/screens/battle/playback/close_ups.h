#pragma once

#include "engine/action.h"
#include "screens/battle/playback/skill_use.h"
#include "screens/battle/playback/system_effects.h"

namespace qz::ui_combat {

/// The `isBigSkill` of a `SkillShow` row.
enum class CloseUpKind {
    Bounce = 1,
    FadingDash,
    Dash,
    CutInFadingDash,
    CutInHop,
    CutInDash,
    CutInGlide,
};

/// The prelude of a big skill: a copy of the actor's card, the pose, takes the darkened stage, and
/// sets off the skill's own animation at its moment of impact.
class CloseUps {
public:
    CloseUps(const SkillLayer& layer, const SystemEffects& effects)
        : mLayer(layer), mEffects(effects) {}

    /// `onEnd` is called when the actor is back in its slot.
    void bigSkillType(const PreparedSkill& skill, const Step& onEnd) const;

private:
    struct Show;

    void poseAndBounce(const Show& show) const;
    void chargeAndDash(const Show& show) const;
    void cutIn(const Show& show) const;

    engine::Animation& makeCharge(const Show& show, Step onEnd) const;
    void strike(const Show& show) const;
    void advance(const Show& show) const;
    static engine::Action retreat(const Show& show);

    const SkillLayer& mLayer;
    const SystemEffects& mEffects;
};

} // namespace qz::ui_combat
