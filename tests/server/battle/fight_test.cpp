/*
 * Runs the fight calculation directly on small hand-made teams, then on the monsters of each
 * stage. A fight yields waves, which hold bouts, groups and actions, and each action maps the
 * slots it hits to their harm. Own heroes keep their positions as slots, while enemies are shifted
 * by kSideSlots, so an enemy at position 3 is slot 9. The last test replays the outcome blow by
 * blow and compares the survivors with the reported result.
 */
#include "server/fight.h"

#include <set>

#include "settings/skill_tables.h"
#include "support/server_fixture.h"

namespace qz::server {
namespace {

using Fight = test::ServerTest;

constexpr int kSlash = 40010101;

/// Always hits, never critically.
Fighter fighter(double hp, double attack, double speed, int normalAttack = kSlash) {
    return {.hp = hp, .attack = attack, .speed = speed, .normalAttack = normalAttack, .skills = {}};
}

// Takes the first matching damage skill in table order, so tests depend on the target type and not
// on a particular skill. Gives 0 when no row matches.
int attackAimedAt(SkillTargetType type) {
    for (const auto& [id, skill] : settings::Skill)
        if (skill.targetType == type && skill.buffType == SkillBufferType::Damage)
            return id;
    return 0;
}

// The checked at calls throw when a level is empty. The reference points into the outcome, which
// must outlive it.
const course::Action& firstAction(const Outcome& outcome) {
    return outcome.waves.at(0).at(0).at(0).at(0);
}

TEST_F(Fight, ASkillReachesTheTargetsOfItsType) {
    using enum SkillTargetType;
    // The attacker stands at position 3. Positions 1 to 3 are the front row and 4 to 6 the second,
    // with 3 and 6 in his own line. With enemies at 1 and 6, One picks slot 7, so the front row
    // counts before the line. A row without enemies gives way to the other row.
    const struct {
        SkillTargetType type;
        std::vector<int> enemies;
        std::vector<int> hit;
    } cases[] = {
        {One, {1, 2, 3, 6}, {9}},
        {One, {1, 6}, {7}},
        {One, {4, 5}, {11}},
        {FirstRow, {1, 3, 5}, {7, 9}},
        {FirstRow, {4, 6}, {10, 12}},
        {SecondRow, {1, 3, 5}, {11}},
        {SecondRow, {1, 3}, {7, 9}},
        {OneLine, {1, 3, 4, 6}, {9, 12}},
        {TwoLine, {1, 2, 3, 4, 5}, {8, 9, 11}},
        {ThreeLine, {1, 5, 6}, {7, 11, 12}},
    };
    for (const auto& each : cases) {
        Team enemies;
        for (const int position : each.enemies)
            enemies[position] = fighter(100, 1, 1);
        // Speed 9 against 1 lets the attacker act first, which firstAction relies on.
        const Outcome outcome =
            fight({{3, fighter(100, 10, 9, attackAimedAt(each.type))}}, {enemies});
        std::vector<int> hit;
        for (const auto& [slot, harm] : firstAction(outcome).harms)
            hit.push_back(slot);
        EXPECT_EQ(hit, each.hit) << "type " << toInt(each.type);
    }
}

TEST_F(Fight, DefenceLetsAFifthThroughAndAStalemateIsLost) {
    // An attack of 100 against this defence still does 20 harm, far too little for 100000 hp. The
    // wall has no attack either, so neither side can fall.
    Fighter wall = fighter(100000, 0, 1);
    wall.defence = 500;
    const Outcome outcome = fight({{1, fighter(100, 100, 9)}}, {{{1, wall}}, {{1, wall}}});
    EXPECT_EQ(firstAction(outcome).harms.at(7).value, 20);
    // Two waves were sent, but running out of bouts in the first ends the fight, so the second
    // never starts.
    ASSERT_EQ(outcome.waves.size(), 1u);
    EXPECT_EQ(std::ssize(outcome.waves[0]), kMaxBouts);
    EXPECT_EQ(outcome.assess, FightAssess::LoseC);
}

TEST_F(Fight, EachFallenHeroCountsAgainstTheStars) {
    const Fighter frail = fighter(1, 1, 1);
    const Fighter mighty = fighter(1000, 500, 1);
    // The sweeper strikes all three lines before the slower heroes, so each frail hero with 1 hp
    // falls and the mighty ones remain to win.
    const Team sweeper{{2, fighter(100, 10, 9, attackAimedAt(SkillTargetType::ThreeLine))}};
    EXPECT_EQ(fight({{1, mighty}, {2, mighty}, {3, mighty}}, {sweeper}).assess, FightAssess::WinA);
    EXPECT_EQ(fight({{1, frail}, {2, mighty}, {3, mighty}}, {sweeper}).assess, FightAssess::WinB);
    EXPECT_EQ(fight({{1, frail}, {2, frail}, {3, mighty}}, {sweeper}).assess, FightAssess::WinC);
    EXPECT_FALSE(fight({{1, frail}}, {sweeper}).win);
}

/// Follows a wave as the battle screen would; `hp` holds the percentages by slot.
void expectPlayable(const course::Wave& wave, std::map<int, int>& hp) {
    for (const course::Bout& bout : wave) {
        EXPECT_FALSE(bout.empty());
        for (const course::Group& group : bout) {
            EXPECT_FALSE(group.empty());
            std::set<int> wounded;
            for (const course::Action& action : group) {
                const settings::SkillShowRow& show = settings::SkillShow.at(action.skillId);
                // A slot that was never filled reads as 0 here, so an absent hero fails like a
                // fallen one.
                EXPECT_GT(hp[action.slot], 0);
                EXPECT_FALSE(action.harms.empty());
                EXPECT_TRUE(show.type != 1 || action.harms.size() == 1);
                for (const auto& [slot, harm] : action.harms) {
                    EXPECT_GT(hp[slot], 0);
                    EXPECT_TRUE(0 <= harm.hp && harm.hp <= hp[slot]);
                    // Within a group a slot may be hurt only once, except by talents, which are
                    // not entered in the set.
                    EXPECT_TRUE(show.isTalent || wounded.insert(slot).second);
                    hp[slot] = harm.hp;
                }
            }
        }
    }
}

TEST_F(Fight, EveryStageGivesACourseThatCanBePlayed) {
    GameServer game(kVeterans);
    test::Caller caller(game);
    caller.enter("ann");
    Team own;
    caller.edit([&](Role& role) { own = teamOf(role); });

    for (const auto& [id, stage] : settings::Raid) {
        SCOPED_TRACE(id);
        const std::vector<Team> waves = wavesOf(stage.monster);
        const Outcome outcome = fight(own, waves);
        std::map<int, int> hp;
        for (const auto& [position, hero] : own)
            hp[position] = 100;
        // Own percentages carry over from wave to wave, while the enemy slots are refilled for
        // each wave.
        for (std::size_t wave = 0; wave < outcome.waves.size(); ++wave) {
            for (const auto& [position, enemy] : waves.at(wave))
                hp[kSideSlots + position] = 100;
            expectPlayable(outcome.waves[wave], hp);
        }
        // Keys above kSideSlots are the enemies, so own survivors do not affect this check.
        const bool enemyStands = std::any_of(hp.upper_bound(kSideSlots), hp.end(),
                                             [](const auto& slot) { return slot.second > 0; });
        EXPECT_EQ(outcome.win, !enemyStands);
    }
}

} // namespace
} // namespace qz::server
