#pragma once

#include <vector>

#include "settings/fighter.h"
#include "settings/table.h"

namespace qz::settings {

struct MonsterRow : FighterRow {
    int lv = 0;
    /// The `Skill` ids beside the normal attack.
    std::vector<int> skill;
    /// The number of hit-point bars shown, 1 to 3.
    int hpCount = 0;
    MonsterType type{};
};

inline constexpr Table<MonsterRow> Monster{"Monster"};

} // namespace qz::settings
