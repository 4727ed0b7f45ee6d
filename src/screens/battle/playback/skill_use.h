#pragma once

#include <vector>

#include "screens/battle/playback/skill_layer.h"
#include "settings/skill_tables.h"

namespace qz::ui_combat {

using settings::SkillShowRow;

struct Hit {
    Slot* target;
    HarmView harm;
    /// Its place among all the hits of the playback, in the order of the report.
    int serial;
};

/// An action of the report, with its slots and its skill looked up.
struct SkillUse {
    Slot* actor;
    /// In the order of the targets' slots; never empty.
    std::vector<Hit> hits;
    const SkillShowRow* row;

    Slot& firstTarget() const { return *hits.front().target; }
    bool isBig() const { return row->isBigSkill != 0; }

    /// Turns an effect upside down when the skill asks for that and an enemy uses it.
    void setFlip(engine::Node& effect) const { effect.setFlipY(row->flipX && !actor->getCamp()); }
};

/// A skill's animation that is ready to play.
struct PreparedSkill {
    SkillUse use;
    Step show;
    /// Its own estimate of its length, in seconds.
    double needTime;
};

} // namespace qz::ui_combat
