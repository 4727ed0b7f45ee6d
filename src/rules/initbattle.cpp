/*
 * Builds the report of a fixed battle in which no hit is rolled or computed. Three functions
 * script a wave each, as bouts of groups of actions, and InitBattle() joins them with the enemies
 * and turns the result into a report. The last number of a hit is the target's health left in
 * percent. The heroes' health carries over between waves, so a changed number must still fit those
 * before and after it.
 */
#include "rules/initbattle.h"

#include "rules/battle_course.h"

namespace qz::initbattle {
namespace {

using course::Action;
using course::Group;
using course::Wave;
using enum combatHarmType;

constexpr int kStage = 1000;

/// The slots of the cast. The Envoy is the quill's last bearer.
enum Slot {
    // Heroes hold slots 1 to 6. An enemy's slot is 6 plus its position in the wave, so slots are
    // reused: 7 is a nameless shade in the first wave and the Witch in the second.
    Berserker = 1,
    Knight,
    Sage,
    Ranger,
    Envoy,
    Astrologer,
    Spider = 10,
    Cultist,
    Skeleton,
    Witch = 7,
    General = 9,
    King = 8,
};

/// In the order of `openingSkills` in skills.rules.
enum Skill {
    // The others count up from here, so a skill inserted in the middle shifts the ids of those
    // after it.
    MoonBlessing = 40080001,
    StirringShadows,
    Bite,
    ShadowOrb,
    BoneArrow,
    QuillMeteors,
    NightShield,
    DevourStar,
    NightWind,
    DarkFlame,
    MoonPillars,
    MoonArrows,
    Wildfire,
    EclipseRage,
    StarsGoOut,
    StarVines,
    QuillStarfall,
};

struct Hero {
    Slot slot;
    int cardId;
    int speed;
};

constexpr Hero kHeroes[] = {
    {Berserker, 120130053, 88}, {Knight, 120130054, 82}, {Sage, 120130055, 94},
    {Ranger, 120130056, 104},   {Envoy, 120140095, 120}, {Astrologer, 120130057, 98},
};

/// The shades at the gate are swept away by one spell.
Wave vanguard() {
    const Group boasts{
        {Envoy, MoonBlessing, {{Envoy, {propertyAttack, 1800, 100}}}},
        {Cultist,
         StirringShadows,
         {{Spider, {propertyAttack, 400, 100}},
          {Cultist, {propertyAttack, 400, 100}},
          {Skeleton, {propertyAttack, 400, 100}}}},
    };
    const Group ambush{
        {Spider, Bite, {{Berserker, {general, 1260, 88}}}},
        {Cultist, ShadowOrb, {{Knight, {general, 980, 91}}}},
        {Skeleton, BoneArrow, {{Sage, {crit, 2140, 82}}}},
    };
    // Slots 7 to 9 are plain numbers because their names belong to enemies of later waves. All six
    // targets end at 0, which clears the wave.
    const Action answer{Envoy,
                        QuillMeteors,
                        {{7, {spike, 8640, 0}},
                         {8, {crit, 12960, 0}},
                         {9, {spike, 8520, 0}},
                         {Spider, {crit, 13180, 0}},
                         {Cultist, {spike, 8770, 0}},
                         {Skeleton, {crit, 12840, 0}}}};
    return {{boasts, ambush, {answer}}};
}

/// The King's two captains make the company pay.
Wave captains() {
    const Group guards{
        {Witch, NightShield, {{Witch, {propertyDefense, 900, 100}}}},
        {General, DevourStar, {{General, {propertyHpAdd, 6000, 100}}}},
    };
    const Action frost{Witch,
                       NightWind,
                       {{Berserker, {general, 1620, 73}},
                        {Knight, {general, 1380, 78}},
                        {Sage, {general, 1500, 69}},
                        {Ranger, {general, 1740, 81}},
                        {Envoy, {general, 1290, 90}},
                        {Astrologer, {crit, 2610, 72}}}};
    // Shares a group with the frost and must follow it: the Berserker goes from 88 in the first
    // wave to 73 and then 57. In the other order health would rise.
    const Action fire{General,
                      DarkFlame,
                      {{Berserker, {general, 1710, 57}},
                       {Knight, {crit, 3240, 47}},
                       {Sage, {general, 1560, 56}},
                       {Ranger, {general, 1830, 61}},
                       {Envoy, {general, 1440, 79}},
                       {Astrologer, {general, 1920, 51}}}};
    // The order counts: the pillars leave the Witch at 28 and the General at 41, then the next two
    // actions bring them to 0.
    const Group counterattack{
        {Envoy, MoonPillars, {{Witch, {crit, 16400, 28}}, {General, {general, 13200, 41}}}},
        {Ranger, MoonArrows, {{Witch, {spike, 7480, 0}}}},
        {Astrologer, Wildfire, {{General, {crit, 11350, 0}}}},
    };
    return {{guards, {frost, fire}, counterattack}};
}

/// The King all but ends it with one word, and the Envoy spends her own life on the last line.
Wave throne() {
    const Action rage{King, EclipseRage, {{King, {propertyAttack, 5000, 100}}}};
    const Action shield{King, NightShield, {{King, {propertyDefense, 2000, 100}}}};
    // The Knight and the Astrologer fall here. The Ranger and the Sage keep just enough to act in
    // the next group, and the Envoy keeps 30 for the last line.
    const Action eclipse{King,
                         StarsGoOut,
                         {{Berserker, {crit, 5970, 1}},
                          {Knight, {crit, 9990, 0}},
                          {Sage, {crit, 5130, 12}},
                          {Ranger, {crit, 4920, 8}},
                          {Envoy, {crit, 6420, 30}},
                          {Astrologer, {crit, 9630, 0}}}};
    const Group defiance{
        {Ranger, MoonArrows, {{King, {crit, 14600, 88}}}},
        {Sage, StarVines, {{King, {general, 9200, 80}}}},
    };
    const Action lastLine{
        Envoy, QuillStarfall, {{Envoy, {crit, 3800, 1}}, {King, {crit, 99996, 0}}}};
    // Rage, shield and eclipse are groups of their own, so they are not staggered together. The
    // last line has the second bout to itself.
    return {{{rage}, {shield}, {eclipse}, defiance}, {{lastLine}}};
}

// Keys run on across waves: the King, at position 2 of wave 3, has key (3 - 1) * 6 + 2 = 14,
// though he fights in slot 8.
std::map<int, course::Enemy> enemies() {
    const auto monster = [](int id, double speed) {
        return course::Enemy{id, EnemyType::Monster, speed};
    };
    return {
        {enemyKey(1, 1), monster(10100280, 60)},  {enemyKey(1, 2), monster(10100280, 60)},
        {enemyKey(1, 3), monster(10100280, 60)},  {enemyKey(1, 4), monster(10100320, 126)},
        {enemyKey(1, 5), monster(10100321, 124)}, {enemyKey(1, 6), monster(10100322, 122)},
        {enemyKey(2, 1), monster(10300056, 132)}, {enemyKey(2, 3), monster(10300057, 128)},
        {enemyKey(3, 2), monster(10300058, 150)},
    };
}

} // namespace

Value InitBattle() {
    const course::Course battle{.win = true,
                                .speeds = {},
                                .enemies = enemies(),
                                .waves = {vanguard(), captains(), throne()}};
    const BattleReportView report = course::toReport(battle, CombatType::Flash, kStage);
    report.setIsTest(true);
    // The course was given no speeds, so they are filled in here, along with the cards that a test
    // report shows as the own heroes.
    for (const Hero& hero : kHeroes) {
        report.self().set(hero.slot, hero.cardId);
        report.speed().set(hero.slot, hero.speed);
    }
    return report.value();
}

} // namespace qz::initbattle
