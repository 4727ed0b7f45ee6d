#pragma once

#include <vector>

#include "engine/label.h"
#include "screens/battle/playback/skill_use.h"
#include "screens/battle/playback/system_effects.h"

namespace qz::ui_combat {

/// Shows what hits do: HP bars, damage numbers, blessings, dodges, falls and loot.
class Hits {
public:
    Hits(Stage& stage, const SkillLayer& layer, const SystemEffects& effects)
        : mStage(stage), mLayer(layer), mEffects(effects) {}

    /// Draws, for each item of the prize, an enemy that will drop a box.
    void bindItem(const BattleReportView& report);
    void clearLoot() { mLoot.clear(); }

    void injuries(const Hit& hit, const SkillShowRow& row) const;
    /// The badge with the total damage of a skill.
    void hurtSum(double total) const;

private:
    struct Carrier {
        int slot;
        int enemyId;
    };

    void damage(const Hit& hit, const SkillShowRow& row) const;
    void dodgeEffect(Slot& slot) const;
    void death(Slot& slot) const;

    Stage& mStage;
    const SkillLayer& mLayer;
    const SystemEffects& mEffects;
    std::vector<Carrier> mLoot;
};

} // namespace qz::ui_combat
