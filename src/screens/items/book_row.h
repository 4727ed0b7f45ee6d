// How the skill list, the skill upgrade and its chooser show a skill: a book, or an innate one.
#pragma once

#include "engine/widgets/widget.h"
#include "rules/records/item.h"

namespace qz {

/// Fills `image`, `out_line`, `name` and the label of the level.
void drawBookHeading(engine::Widget& row, const ItemView& book, std::string_view levelLabel);
/// Fills `probality_count`, `attribute` and `attribute_count`.
void drawSkillEffect(engine::Widget& parent, const ItemView& skill);

/// Asks whether to buy books, for a player who has none to feed.
void offerSkillPacks();

} // namespace qz
