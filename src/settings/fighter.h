#pragma once

#include <string>

#include "consts/egame.h"

namespace qz::settings {

/// What an item row and a monster row have in common, so that a battle shows either alike.
struct FighterRow {
    int id = 0;
    Quality quality{};
    std::string icon;
    std::string name;
    std::string desc;

    // Hero cards and monsters only
    /// The full picture.
    std::string image;
    Sex sex{};
    ElemntType elemnt{};
    int speed = 0;
    double hp = 0;
    int hpResume = 0;
    double attk = 0;
    double defence = 0;
    /// The three rates are in percent.
    int hit = 0;
    int dodge = 0;
    int critRate = 0;
    /// The normal attack: a skill book's `Item` id for a hero card, a `Skill` id for a monster.
    int commonSkill = 0;

    HeroElemntType heroType() const { return static_cast<HeroElemntType>(elemnt); }
};

} // namespace qz::settings
