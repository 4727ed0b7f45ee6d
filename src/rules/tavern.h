#pragma once

#include <array>
#include <string_view>

#include "consts/game_set.h"

namespace qz::tavern {

/// One of the four places on which the tavern offers a hero.
struct Face {
    const char* name;
    /// Of the heroes that are dealt there.
    int quality;
    int lockPrice;
};

/// In the order of the roulette.
inline constexpr std::array<Face, 4> kFaces{{
    {"left", GameSet.SummonCard.left, GameSet.SummonCard.LockRmb.left},
    {"top", GameSet.SummonCard.top, GameSet.SummonCard.LockRmb.top},
    {"right", GameSet.SummonCard.right, GameSet.SummonCard.LockRmb.right},
    {"bottom", GameSet.SummonCard.bottom, GameSet.SummonCard.LockRmb.bottom},
}};

/// Null for any other name.
constexpr const Face* findFace(std::string_view name) {
    for (const Face& face : kFaces)
        if (face.name == name)
            return &face;
    return nullptr;
}

} // namespace qz::tavern
