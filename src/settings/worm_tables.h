// What the player meets in the worm hole.
#pragma once

#include <vector>

#include "settings/scene_tables.h"

namespace qz::settings {

inline constexpr Table<SingleSceneFightRow> WormholesRaid{"WormholesRaid"};

struct FingerGuessRow {
    int index = 0;
    /// The card shown as the opponent.
    int typeId = 0;
    /// The gesture it plays; `None` is drawn anew for every throw.
    FingerGuessType rule{};
};

/// By index, from 1 without gaps.
inline constexpr Table<FingerGuessRow> FingerGuessRule{"FingerGuessRule"};

struct WormholesBoxRow {
    struct Prize {
        int rmb = 0;
        int money = 0;
        std::vector<int> item;
    };

    int rate = 0;
    Prize prize;
};

inline constexpr Table<WormholesBoxRow> WormholesBox{"WormholesBox"};

/// By level: the ids listed for it.
inline constexpr Table<std::vector<int>> WormholesLv{"WormholesLv"};

} // namespace qz::settings
