// What the world map, the stage challenge and the sweep have in common.
#pragma once

#include <string_view>

#include "consts/egame.h"
#include "engine/widgets/widget.h"

namespace qz::campaign {

/// The player's best grade of a stage; no grade at all when it was never fought.
FightAssess gradeOf(int sceneId, int raidId);

/// Fills the component `CampaignHeader`, whose parameter `suffix` is given again here.
void drawHeader(const engine::Widget& screen, std::string_view suffix = "");

/// Where the `position`-th (from 1) of `count` things stands when they are centred in `row`.
double centredX(const engine::Widget& row, int position, int count, double pitch);

} // namespace qz::campaign
