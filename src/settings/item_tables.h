// Everything that a player can own.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "consts/numbered.h"
#include "settings/fighter.h"
#include "settings/table.h"

namespace qz::settings {

struct BreakStep {
    int needChip = 0;
    /// The potential points that the step gives.
    int addPoint = 0;
};

struct SkillLevel {
    /// The experience that fills the level.
    int needExp = 0;
    int skillId = 0;
    /// The experience that the book gives when it is fed to another.
    int beEatExp = 0;
};

/// One shape for every item class; the fields of the other classes keep their defaults.
struct ItemRow : FighterRow {
    ItemType itemClass{};
    /// The premium price of one unit.
    std::optional<double> rmb;
    /// The silver paid for selling one unit.
    int price = 0;
    int count = 0;
    /// The place of a card, equipment or skill book in the handbook; -1 for none.
    double rankId = kEmptyCell;
    /// Where equipment or a prop is found.
    std::string source;
    /// On a soul: how many recruit its hero.
    int chipNum = 0;

    // Hero cards
    /// The handbook series, a `Scene` id; -1 for none.
    int scopeType = kEmptyCell;
    int star = 0;
    std::string talk;
    /// The `Item` ids of the talent's skill book and of the hero's soul.
    int geniusSkill = 0;
    int chipId = 0;
    /// The gains per level.
    double hpAdd = 0;
    int hpResumeAdd = 0;
    double attkAdd = 0;
    double defenceAdd = 0;
    /// The insights, `TouchSkill` ids.
    Numbered<int> muiSkill;
    /// Step n leads from break-through level n - 1 to n.
    Numbered<BreakStep> HideInfo;
    /// Bonus points by hero level.
    std::map<int, int> lvAdd;

    // Hero souls
    /// The card that the souls recruit; negative for a universal soul.
    int cardId = 0;

    // Equipment
    /// Attack for a weapon, defence for armour, hit points for a charm.
    int attr = 0;
    EquipPoint equipPoint{};
    int limitLv = 0;
    /// The factors on the effect and the cost of `EquipForge`.
    double effectLv = 0;
    double costLv = 0;
    double speedRate = 0;

    // Props
    ToolUseType useType{};

    // Skill books
    SkillElemntType type{};
    std::string skillEffect;
    Numbered<SkillLevel> info;
};

inline constexpr Table<ItemRow> Item{"Item"};

} // namespace qz::settings
