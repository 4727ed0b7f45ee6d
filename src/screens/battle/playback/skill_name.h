// The name of a big skill, spelt from the glyph sheet.
#pragma once

#include "screens/battle/playback/skill_use.h"

namespace qz::ui_combat {

/// Slides a bar with the name across the caster's end of the screen. A name without glyphs shows
/// nothing.
void showSkillNameBanner(const SkillLayer& layer, const SkillShowRow& row, const Slot& caster);

/// Shows the name briefly over the cut-in.
void getSkillNamePicture(const SkillLayer& layer, const SkillShowRow& row);

} // namespace qz::ui_combat
