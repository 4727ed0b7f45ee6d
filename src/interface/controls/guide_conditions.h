#pragma once

#include <set>
#include <string>

#include "core/value.h"

namespace qz::settings {
struct NoviceGuideRow;
}

namespace qz::novice_guide {

/// The game events reported since the last guide ended.
struct Triggers {
    std::set<int> items;
    std::set<int> cards;
    std::set<int> levels;
    std::set<std::string> features;
    /// The layouts that were shown. No condition reads them: "打开界面" asks for the state.
    std::set<std::string> screens;
};

/// What the conditions of a guide are tested against.
struct Situation {
    const Triggers& triggers;
    /// The finished guides: id to true.
    Value progress;
    std::string state;
    int playerLv = 0;
};

/// Whether the guide is due. Throws for a condition keyword that has no checker.
bool checkCondition(const settings::NoviceGuideRow& guide, const Situation& situation);

} // namespace qz::novice_guide
