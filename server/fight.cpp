/*
 * Simulates a fight of one team against successive waves and records it as bouts, groups and
 * actions. A Field holds the units; its heroes keep their wounds and buffs from wave to wave,
 * while the enemies are replaced. Within a bout the living act by speed: a skill is chosen, aim
 * finds its targets, and strike or strengthen changes them and returns what the client is to show.
 * Hits, critical blows and skills are rolled at random, so the same teams can fight differently.
 * The grade follows from who is left.
 */
#include "server/fight.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "settings/skill_tables.h"

namespace qz::server {
namespace {

using settings::SkillRow;

constexpr int kColumns = 3;
constexpr double kCritFactor = 1.5;
/// The share of an attack that gets through any defence.
constexpr double kLeastDamage = 0.2;

// A fighter on the field. The own side has the slots 1 to kSideSlots, and the enemies have those
// after them. With six slots to a side, slot 8 is an enemy in column 1, as (8 - 1) % 3 is 1, and
// in front, as (8 - 1) % 6 is below 3.
struct Unit : Fighter {
    int slot = 0;
    double hpLeft = 0;

    bool alive() const { return hpLeft > 0; }
    bool isOwn() const { return slot <= kSideSlots; }
    int column() const { return (slot - 1) % kColumns; }
    bool inFront() const { return (slot - 1) % kSideSlots < kColumns; }
    /// Rounded up, since 0 means fallen.
    int percent() const { return static_cast<int>(std::ceil(hpLeft / hp * 100)); }
};

using Units = std::vector<Unit*>;

bool chance(double percent) {
    return platform::random::unit() * 100 < percent;
}

template <class Condition>
Units those(Units units, Condition condition) {
    // Works on its own copy and keeps the order, on which the ties in nearest depend.
    std::erase_if(units, [&](const Unit* unit) { return !condition(*unit); });
    return units;
}

// Aiming

Units row(const Units& side, bool front) {
    const Units found = those(side, [&](const Unit& unit) { return unit.inFront() == front; });
    // A row without living units gives way to the whole side, which is then just the other row. So
    // the result is empty only if the side is.
    return found.empty() ? side : found;
}

// Of equally near units the first in the list wins, which is the faster one, as the lists come
// from bySpeed. From column 1, units in columns 0 and 2 are equally near. The list must not be
// empty.
Unit* nearest(const Units& units, int column) {
    return *std::ranges::min_element(
        units, {}, [&](const Unit* unit) { return std::abs(unit->column() - column); });
}

/// `side` holds the living units that the skill can reach, and is not empty.
Units aim(Unit& caster, const SkillRow& skill, const Units& side) {
    // The target from which the line patterns start: the caster itself, or the unit nearest to its
    // column, looked for in the front row while anybody stands there.
    Unit* const first = skill.targetObject == SkillTargetObject::Self
                            ? &caster
                            : nearest(row(side, true), caster.column());
    const auto inLine = [&](const Unit& unit) { return unit.column() == first->column(); };
    switch (skill.targetType) {
    case SkillTargetType::FirstRow:
        return row(side, true);
    case SkillTargetType::SecondRow:
        return row(side, false);
    case SkillTargetType::OneLine:
        return those(side, inLine);
    // The first target's column and the nearest other one that is occupied. With the first target
    // in column 0 and others in columns 1 and 2, it is column 1. If nobody stands outside the
    // first column, both are the same.
    case SkillTargetType::TwoLine: {
        const Units others = those(side, std::not_fn(inLine));
        const int second = (others.empty() ? first : nearest(others, first->column()))->column();
        return those(side,
                     [&](const Unit& unit) { return inLine(unit) || unit.column() == second; });
    }
    case SkillTargetType::ThreeLine:
        return side;
    default:
        return {first};
    }
}

// Effects

double amountOf(const SkillRow& skill, double base) {
    // A rate of 150 on a base of 40 gives 60. Any other type gives buffVal itself, whatever the
    // base.
    return skill.valType == SkillValueType::Rate ? base * skill.buffVal / 100 : skill.buffVal;
}

// Rolls for a hit first, then for a critical blow. A hit of 100 against a dodge of 15 leaves 85
// percent; a miss changes nothing.
course::Harm strike(const Unit& caster, const SkillRow& skill, Unit& target) {
    if (!chance(caster.hit - target.dodge))
        return {combatHarmType::dodge, 0, target.percent()};
    const bool critical = chance(caster.critRate);
    // An attack of 100 against a defence of 90 has a base of 20, not 10. A skill rate of 150 makes
    // that 30, and a critical blow 45. Whatever lands takes at least 1.
    const double base = std::max(caster.attack - target.defence, caster.attack * kLeastDamage);
    const double damage =
        std::max(std::round(amountOf(skill, base) * (critical ? kCritFactor : 1)), 1.0);
    target.hpLeft = std::max(target.hpLeft - damage, 0.0);
    // A critical blow that kills is reported as critical; that the target fell then shows only in
    // its percentage of 0.
    const combatHarmType type = critical         ? combatHarmType::crit
                                : target.alive() ? combatHarmType::general
                                                 : combatHarmType::spike;
    return {type, static_cast<int>(damage), target.percent()};
}

// Raises an attribute for as long as the unit is on the field. Rates apply to the present value,
// so two buffs of 10 percent take an attack of 100 to 110 and then to 121. Any type other than
// attack and defence raises the hit points.
course::Harm strengthen(const SkillRow& skill, Unit& target) {
    const auto raise = [&](double& attribute) {
        const double gain = std::round(amountOf(skill, attribute));
        attribute += gain;
        return static_cast<int>(gain);
    };
    if (skill.buffType == SkillBufferType::Attk)
        return {combatHarmType::propertyAttack, raise(target.attack), target.percent()};
    if (skill.buffType == SkillBufferType::Def)
        return {combatHarmType::propertyDefense, raise(target.defence), target.percent()};
    const int gain = raise(target.hp);
    // What is left grows by the same amount as the maximum: 50 of 100 raised by 20 becomes 70 of
    // 120.
    target.hpLeft += gain;
    return {combatHarmType::propertyHpAdd, gain, target.percent()};
}

bool hurts(const SkillRow& skill) {
    return skill.buffType == SkillBufferType::Damage;
}

// The first damaging skill whose roll succeeds, so earlier ones take precedence. Two skills with a
// rate of 50 come up in 50 and 25 percent of the cases, and the normal attack in the remaining 25.
const SkillRow& chooseAttack(const Unit& unit) {
    for (const int id : unit.skills)
        if (const SkillRow& skill = settings::Skill.at(id); hurts(skill) && chance(skill.rate))
            return skill;
    return settings::Skill.at(unit.normalAttack);
}

/// The blows of one group land in no certain order, so its actions must have no slot in common.
bool overlaps(const course::Group& group, const course::Action& action) {
    // A slot counts whether it acts or is hit. After 1 hits 7, 2 hitting 8 can join the group, but
    // 8 hitting 1 cannot.
    const auto involves = [&](int slot) {
        return slot == action.slot || action.harms.contains(slot);
    };
    return std::ranges::any_of(group, [&](const course::Action& other) {
        return involves(other.slot) ||
               std::ranges::any_of(other.harms, involves, [](auto& harm) { return harm.first; });
    });
}

// Owns the units of both sides. The lists of pointers that its methods make point into mUnits, so
// they hold only until the next wave is deployed.
class Field {
public:
    explicit Field(const Team& own) { deploy(own, 0); }

    course::Wave fightWave(const Team& enemies, bool isFirst) {
        std::erase_if(mUnits, [](const Unit& unit) { return !unit.isOwn(); });
        deploy(enemies, kSideSlots);
        course::Wave wave;
        while (bothStand() && std::ssize(wave) < kMaxBouts) {
            // Buffs open a wave's first bout only. The enemies of every wave cast theirs, the
            // heroes just in the first wave, since their gains last.
            course::Bout bout = wave.empty() ? castBuffs(isFirst) : course::Bout{};
            for (course::Group& group : exchangeBlows())
                bout.push_back(std::move(group));
            wave.push_back(std::move(bout));
        }
        return wave;
    }

    Units living(bool own) {
        return those(bySpeed(), [&](const Unit& unit) { return unit.isOwn() == own; });
    }

private:
    void deploy(const Team& team, int slotOffset) {
        for (const auto& [position, fighter] : team)
            mUnits.push_back({fighter, slotOffset + position, fighter.hp});
    }

    bool bothStand() { return !living(true).empty() && !living(false).empty(); }

    /// The living; of equally fast ones, the lower slot first.
    Units bySpeed() {
        Units units;
        for (Unit& unit : mUnits)
            if (unit.alive())
                units.push_back(&unit);
        // The sort is stable and deploy adds the units by rising slot, so a hero goes before an
        // equally fast enemy.
        std::ranges::stable_sort(units, std::greater{}, &Unit::speed);
        return units;
    }

    course::Action use(Unit& caster, const SkillRow& skill) {
        // Self means the caster's own side, not the heroes': for an enemy that aims at itself,
        // both comparisons differ and the enemies' side is taken.
        const bool onOwnSide = caster.isOwn() == (skill.targetObject == SkillTargetObject::Self);
        course::Action action{caster.slot, skill.id, {}};
        for (Unit* target : aim(caster, skill, living(onOwnSide)))
            action.harms[target->slot] =
                hurts(skill) ? strike(caster, skill, *target) : strengthen(skill, *target);
        return action;
    }

    /// Everybody's first buff makes one group, their second ones the next.
    course::Bout castBuffs(bool ownToo) {
        course::Bout groups;
        for (Unit* unit : ownToo ? bySpeed() : living(false)) {
            // Counts the buffs that this unit has really cast; one that fails its roll takes no
            // place. As it rises by one at a time, it is at most the number of groups, and one new
            // group is enough.
            std::size_t cast = 0;
            for (const int id : unit->skills) {
                const SkillRow& skill = settings::Skill.at(id);
                if (hurts(skill) || !chance(skill.rate))
                    continue;
                if (groups.size() == cast)
                    groups.emplace_back();
                groups[cast++].push_back(use(*unit, skill));
            }
        }
        return groups;
    }

    course::Bout exchangeBlows() {
        course::Bout groups;
        for (Unit* unit : bySpeed()) {
            // The order is fixed when the bout starts, so a unit may have fallen before its turn.
            // Both sides must still stand because aim needs a target.
            if (!unit->alive() || !bothStand())
                continue;
            course::Action action = use(*unit, chooseAttack(*unit));
            // Only the last group is tried, since joining an earlier one would change the order of
            // the blows.
            if (groups.empty() || overlaps(groups.back(), action))
                groups.emplace_back();
            groups.back().push_back(std::move(action));
        }
        return groups;
    }

    std::vector<Unit> mUnits;
};

/// By the share of the heroes that fell.
FightAssess gradeWin(std::size_t heroes, std::size_t survivors) {
    if (survivors == heroes)
        return FightAssess::WinA;
    // Multiplied out to stay in whole numbers: of 5 heroes, 4 survivors give WinB (12 >= 10) and 3
    // give WinC (9 < 10).
    return survivors * 3 >= heroes * 2 ? FightAssess::WinB : FightAssess::WinC;
}

/// By the share of the enemies that still stand.
FightAssess gradeLoss(std::size_t enemies, std::size_t survivors) {
    // Of 9 enemies, up to 3 left give LoseA, up to 6 LoseB, and more LoseC.
    if (survivors * 3 <= enemies)
        return FightAssess::LoseA;
    return survivors * 3 <= enemies * 2 ? FightAssess::LoseB : FightAssess::LoseC;
}

} // namespace

Outcome fight(const Team& own, const std::vector<Team>& waves) {
    Outcome outcome;
    for (const auto& [position, hero] : own)
        outcome.speeds[position] = hero.speed;
    // Lists the enemies of all waves beforehand, including those that the fight may never reach;
    // the count below relies on it.
    for (int wave = 0; wave < std::ssize(waves); ++wave)
        for (const auto& [position, enemy] : waves[wave])
            outcome.enemies[enemyKey(wave + 1, position)] = {enemy.id, enemy.type, enemy.speed};

    Field field(own);
    std::size_t beaten = 0;
    for (const Team& enemies : waves) {
        outcome.waves.push_back(field.fightWave(enemies, outcome.waves.empty()));
        const std::size_t standing = field.living(false).size();
        beaten += enemies.size() - standing;
        // Enemies are left when the heroes have fallen or the bouts have run out, and either ends
        // the fight.
        if (standing > 0)
            break;
    }
    const std::size_t all = outcome.enemies.size();
    outcome.win = beaten == all;
    outcome.assess = outcome.win ? gradeWin(own.size(), field.living(true).size())
                                 : gradeLoss(all, all - beaten);
    return outcome;
}

} // namespace qz::server
