/*
 * Plays made-up battles on the combat screen and checks what is seen and when. A test builds a
 * course, meaning waves of bouts of groups of actions; start() turns it into a report and shows
 * it, and the test then steps frames until a bar, card or effect changes. Slots 1 to 6 are the own
 * side and 7 to 12 the enemy's, so the enemy at position 2 of a wave stands in slot 8. Times are
 * counted from the start of the playback, and hit points are the percentage left after the blow.
 * The screen outlives a playback, so several tests also check what one battle leaves for the next.
 */
#include "consts/eopr.h"
#include "core/format.h"
#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/data_files.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets/controls.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "platform/files.h"
#include "rules/battle_course.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/playback/system_effects.h"
#include "screens/battle/ui_combat.h"
#include "settings/settings.h"
#include "settings/skill_tables.h"
#include "support/client_test.h"

#include <gmock/gmock.h>

namespace qz {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using Type = combatHarmType;

// Battles on the quiet stage run to their result without dialogue. The first stage holds its
// battle until a story is heard, and the boss stage has a last word after a victory.
constexpr int kQuietStage = 10102;
constexpr int kFirstStage = 10101;
constexpr int kBossStage = 10104;
constexpr int kCommon = 10101011;
constexpr int kElite = 10201033;
constexpr int kBoss = 10301043;

constexpr int kSlash = 40010101;
constexpr int kArrow = 40010401;
constexpr int kBolt = 40030801;
constexpr int kRage = 40030601;
constexpr int kBigMeteors = 40031301;
constexpr int kBigBolt = 40023201;

constexpr double kPrologue = 1.3;
/// From the start of a playback to that of a lone action.
constexpr double kFirstAction = kPrologue + 0.4 + 0.3;
/// Each step that sets off another may cost a frame.
constexpr double kSlack = 0.12;

// The hp argument is what the target has left, in percent, not what it loses: 40 leaves the bar of
// a common monster at 40.
course::Action blow(int actor, int skill, int target, int hp, Type type = Type::general) {
    return {actor, skill, {{target, {type, 900, hp}}}};
}

/// One wave of one bout, against six common monsters.
course::Course skirmish(course::Bout groups) {
    // The braces around the groups make one wave that holds one bout. Callers add further waves
    // themselves, with enemies under enemyKey(wave, position).
    course::Course battle{.win = true, .speeds = {}, .enemies = {}, .waves = {{std::move(groups)}}};
    for (int position = 1; position <= kSideSlots; ++position) {
        // Speeds fall from 99 to 94, so the order within the side is definite.
        battle.speeds[position] = 100 - position;
        battle.enemies[position] = {kCommon, EnemyType::Monster, 50};
    }
    return battle;
}

class Playback : public test::ClientTest {
protected:
    // The base class must have set up the client before the script can run in it.
    void SetUp() override {
        ClientTest::SetUp();
        play("include veteran");
    }

    static CUiCombat& screen() { return layout_mgr::get<CUiCombat>(); }
    static Widget& slot(int number) { return screen().at(format("hero%d", number)); }
    static double bar(int number, const char* name = "hp_line") {
        return slot(number).at<engine::LoadingBar>(name).percent();
    }

    // Going home first makes the switch to combat a real entry even when the last test step ended
    // on that screen. The current battle is set before the screen is entered, and playback is
    // marked as live, not a replay, before the report is handed over.
    static void start(const BattleReportView& report) {
        layout_mgr::switchState("home");
        combat_mgr::setCurrent(report.type(), report.id());
        layout_mgr::switchState("combat");
        screen().setPlayVideo(false);
        screen().combat(report);
    }
    static void start(const course::Course& battle, int stage = kQuietStage) {
        start(course::toReport(battle, CombatType::Duplicate, stage));
    }

    // Builds a progress record with a single stage and hands it over as if it had just been
    // loaded.
    static void saveGrade(int stage, FightAssess grade) {
        const SceneMap progress(Value::table());
        progress.at(1).at(stage).setAssess(toInt(grade));
        ui_combat::saveScene(progress.value());
    }

    // Steps frame by frame and returns the time that took, or 0 if the condition already holds.
    // After 30 s it gives up without a failure of its own, so callers check either the time or the
    // state that follows.
    double secondsUntil(const std::function<bool()>& done) {
        double seconds = 0;
        for (; !done() && seconds < 30; seconds += driver::HeadlessClient::kFrame)
            mGame.step();
        return seconds;
    }

    /// The nodes of that class on the skill layer.
    template <class T>
    std::vector<T*> passing() {
        std::vector<T*> found;
        for (engine::Node* node : mGame.scene().childByName("skill_layer")->children()) {
            if (auto* wanted = dynamic_cast<T*>(node))
                found.push_back(wanted);
        }
        return found;
    }

    /// Where a slot's halo stands, from the foot of its card.
    static Vec2 haloOffset(int number) {
        const Widget& place = slot(number);
        const Vec2 foot =
            place.position() + place.at("card").position() - Vec2(place.size().width / 2, 0);
        // A halo is not a child of the slot but of the slot's parent, so it is recognised by its
        // picture and by standing at exactly the x of the card's foot.
        for (const engine::Node* node : place.parent()->children()) {
            const auto* halo = dynamic_cast<const engine::Animation*>(node);
            if (halo && halo->path().find("boss_fumo") != std::string::npos &&
                halo->position().x == foot.x)
                return halo->position() - foot;
        }
        ADD_FAILURE() << "slot " << number << " has no halo";
        return {};
    }

    // Finished effects can still be on the layer, so they are filtered out here, along with those
    // whose path lacks the given part.
    std::vector<engine::Animation*> playing(std::string_view pathPart) {
        std::vector<engine::Animation*> found = passing<engine::Animation>();
        std::erase_if(found, [&](const engine::Animation* effect) {
            return !effect->isPlaying() || effect->path().find(pathPart) == std::string::npos;
        });
        return found;
    }
};

TEST_F(Playback, EveryEffectOfABattleComesToAnEnd) {
    const auto& buffs = global::combatBufferPath;
    std::set<std::string> paths{"images/effect/Ajinengshifang_01/Ajinengshifang_01.sam",
                                "images/effect/fighting2/fighting2.sam",
                                "images/effect/bosschuchang_01/bosschuchang_01.sam",
                                "images/effect/tiaoxue_02/tiaoxue_02.sam",
                                "images/effect/dodge/dodge.sam",
                                global::boxAnim,
                                buffs.attack,
                                buffs.defense,
                                buffs.hpAdd,
                                buffs.hit,
                                buffs.dodge,
                                buffs.crit};
    for (const auto& [id, show] : settings::SkillShow)
        paths.insert({show.effectPath, show.effectBgPath});
    // Skills without an effect or a background contribute an empty path, which names no picture.
    paths.erase("");
    for (const std::string& path : paths) {
        const auto file = engine::Director::current().assets().animation(path);
        ASSERT_TRUE(file) << path;
        const auto effect = file->sections.find("effect");
        // The asserts guard the uses that follow: a missing file or section ends the test before
        // it is dereferenced.
        ASSERT_NE(effect, file->sections.end()) << path;
        EXPECT_TRUE(0 < effect->second.duration && effect->second.duration < 5) << path;
    }
}

TEST_F(Playback, EachKindOfSkillStrikesAtItsPlaceAndTime) {
    // Effects are flipped where they strike the own side. For columns there is one effect per
    // column hit, not per target: slots 7 and 10 share a column, so targets 7, 8 and 10 give two
    // places. The dash covers 179 at 2000 a second, about 0.09 s, and strikes 0.2 s later.
    const struct {
        const char* name;
        int actor;
        int skill;
        std::vector<int> targets;
        double hitAfter;
        std::vector<Vec2> places;
        bool flipped;
    } cases[] = {
        {"dash", 2, kSlash, {8}, 179.0 / 2000 + 0.2, {{320, 617}}, false},
        {"projectile", 8, kArrow, {1, 3}, 0.3, {{116, 365}, {524, 365}}, true},
        {"on target", 2, kBolt, {7}, 0.25, {{116, 617}}, false},
        {"camp area", 8, 40031601, {7, 9}, 0.3, {{320, 720}}, false},
        {"columns", 2, 40030501, {7, 8, 10}, 0.4, {{116, 544}, {320, 544}}, false},
        {"own columns", 8, 40030501, {3, 6}, 0.4, {{524, 292}}, true},
        {"row", 2, 40030401, {9}, 0.4, {{320, 544}}, false},
        {"particles", 2, 40030201, {12}, 0.35, {{524, 805}}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        course::Action action{each.actor, each.skill, {}};
        for (const int target : each.targets)
            action.harms[target] = {Type::general, 10, 40};
        start(skirmish({{action}}));

        // The dash, for example, must land about 2.0 + 0.29 s after the start, give or take
        // kSlack.
        EXPECT_NEAR(secondsUntil([&] { return bar(each.targets.back()) == 40; }),
                    kFirstAction + each.hitAfter, kSlack);
        mGame.step();
        const std::vector<engine::Animation*> effects = playing("skill_");
        ASSERT_EQ(effects.size(), each.places.size());
        for (std::size_t i = 0; i < effects.size(); ++i) {
            EXPECT_LT((effects[i]->position() - each.places[i]).length(), 1);
            EXPECT_EQ(effects[i]->isFlippedY(), each.flipped);
        }
        play("wait until state result within 3");
    }
}

TEST_F(Playback, ADashHitsOnlyItsFirstTargetAndReturns) {
    start(skirmish({{{1, kSlash, {{8, {Type::general, 5, 50}}, {9, {Type::general, 5, 50}}}}}}));
    const Vec2 home(116, 292);
    secondsUntil([] { return bar(8) == 50; });
    // At the moment of the hit the card itself has left its place at y 292 and stands near the
    // enemy.
    EXPECT_GT(slot(1).position().y, 440);
    play("wait until state result");
    // The second target is named in the report with 50 left, yet its bar stays full.
    EXPECT_EQ(bar(9), 100);
    EXPECT_LT((slot(1).position() - home).length(), 0.01);
}

TEST_F(Playback, EachCloseUpTakesItsPoseToItsPlace) {
    // From slot 1 against slot 9. All but the first strike after their way to the centre.
    const double way = Vec2(204, 188).length() / 800;
    const struct {
        int skill;
        double impactAfter;
        Vec2 place;
        bool faded;
    } cases[] = {
        {kBigMeteors, 0.8, {116, 292}, false},    {40031401, 0.8 + way, {524, 480}, true},
        {40025301, 0.8 + way, {524, 480}, false}, {kBigBolt, 1.8 + way, {524, 480}, true},
        {40031801, 1.8 + way, {116, 292}, false}, {40023001, 1.8 + way, {524, 480}, false},
        {40023101, 1.8 + way, {320, 480}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.skill);
        start(skirmish({{blow(1, each.skill, 9, 40)}}));
        // A close-up hides the card in its slot and moves a sprite with the same picture instead.
        // The hiding therefore marks the start of the action.
        EXPECT_NEAR(secondsUntil([] { return !slot(1).isVisible(); }), kFirstAction, kSlack);
        const std::string picture = slot(1).at("card").image().path();
        // The handle turns false once its sprite is destroyed, which lets the test ask later
        // whether the pose is gone; a plain pointer would dangle.
        engine::Handle<engine::Sprite> pose;
        for (engine::Sprite* sprite : passing<engine::Sprite>()) {
            if (sprite->image().path() == picture)
                pose = sprite;
        }
        wait(0.25);
        EXPECT_EQ(screen().at("Background").tint(), engine::Color(64, 64, 64));
        // Stops 0.05 s before the impact, when no effect of the skill may be playing yet.
        wait(each.impactAfter - 0.25 - 0.05);
        EXPECT_TRUE(playing("skill_").empty());

        secondsUntil([] { return bar(9) == 40; });
        // The pose must be at its place at the moment of the hit. Where the row says so it has
        // already faded out, though it still exists.
        EXPECT_LT((pose->position() - each.place).length(), 1);
        EXPECT_EQ(pose->opacity(), each.faded ? 0 : 255);
        secondsUntil([] { return slot(1).isVisible(); });
        EXPECT_FALSE(pose);
        play("wait until state result within 2");
    }
}

TEST_F(Playback, AreaKindsLeaveTheirActorsCastEffectsUnplayed) {
    for (const int kind : {3, 4, 8}) {
        SCOPED_TRACE(kind);
        // Plain skills of some kinds are all close-ups or talents.
        const auto skill = std::ranges::find_if(settings::SkillShow, [&](const auto& entry) {
            const settings::SkillShowRow& row = entry.second;
            return row.type == kind && !row.isTalent && !row.cast.empty();
        });
        ASSERT_NE(skill, settings::SkillShow.end());
        start(skirmish({{blow(2, skill->first, 8, 50)}}));
        // The rest pose is read at 1.65 s, after the entrance and before the first action at 2.0
        // s.
        wait(kPrologue + 0.35);
        const Vec2 home = slot(2).position();
        const float size = slot(2).scale();
        // Collects any move or change of size up to the hit, because a card that had moved and
        // returned would look untouched at the end.
        bool touched = false;
        secondsUntil([&] {
            touched = touched || (slot(2).position() - home).length() > 1 ||
                      std::abs(slot(2).scale() - size) > 0.01f;
            return bar(8) == 50;
        });
        EXPECT_EQ(touched, kind == 3);
        play("wait until state result");
    }
}

TEST_F(Playback, ActionsAreStaggeredAndCloseUpsTakeTurns) {
    start(skirmish(
        {{blow(1, kRage, 1, 90, Type::propertyAttack), blow(2, kRage, 2, 90, Type::propertyAttack)},
         {blow(1, kBolt, 7, 50), blow(2, kBigBolt, 8, 50), blow(3, kBigBolt, 9, 50)}}));
    // Talents start together, 0.1 s into their pass.
    EXPECT_NEAR(secondsUntil([] { return bar(1) == 90; }), kPrologue + 0.4 + 0.1 + 0.3, kSlack);
    // Both talents have landed by the same frame. Unlike blows, they show no numbers.
    EXPECT_EQ(bar(2), 90);
    EXPECT_EQ(playing("buff_attack").size(), 2);
    EXPECT_TRUE(passing<engine::AtlasLabel>().empty());

    secondsUntil([] { return bar(7) == 50; });
    // The bolt lands 0.25 s after its start and the next action starts 0.5 s after the bolt did,
    // which leaves 0.25 s.
    EXPECT_NEAR(secondsUntil([] { return !slot(2).isVisible(); }), 0.3 + 0.2 - 0.25, kSlack);
    // Waits for whichever comes first, the return of the second actor or the start of the third.
    // The third must still be in its slot, so two close-ups never overlap.
    secondsUntil([] { return slot(2).isVisible() || !slot(3).isVisible(); });
    EXPECT_TRUE(slot(3).isVisible());
    play("wait until state result");
    EXPECT_EQ(bar(9), 50);
}

TEST_F(Playback, TheMarkOfAColumnMovesOnWhenItsHeadHasActed) {
    start(skirmish({{blow(1, kBolt, 7, 50)}}));
    play(R"(wait 1
            expect visible combat/hero1/time1
            expect hidden combat/hero4/time1
            wait until visible combat/hero4/time1 within 3
            expect hidden combat/hero1/time1)");
}

TEST_F(Playback, HpBarsEmptyOneAfterAnother) {
    // A second HP raises the first, as a heal does. A bar that its rule leaves alone keeps what
    // it showed.
    const struct {
        int monster;
        std::vector<int> hps;
        double bars[3];
    } cases[] = {
        {kCommon, {70}, {70, 0, 0}},      {kElite, {75}, {50, 100, 0}},
        {kElite, {50}, {0, 100, 0}},      {kElite, {20}, {0, 40, 0}},
        {kElite, {40, 75}, {50, 80, 0}},  {kBoss, {70}, {12, 100, 100}},
        {kBoss, {50}, {0, 51, 100}},      {kBoss, {20}, {0, 0, 60}},
        {kBoss, {50, 70}, {12, 51, 100}}, {kBoss, {20, 40}, {0, 21, 60}},
        {kBoss, {20, 90}, {72, 0, 60}},
    };
    for (const auto& each : cases) {
        course::Bout groups;
        // Each figure gets a group of its own, so the blow has landed before the heal is played.
        for (const int hp : each.hps)
            groups.push_back(
                {blow(2, kBolt, 8, hp, groups.empty() ? Type::general : Type::propertyHpAdd)});
        course::Course battle = skirmish(groups);
        battle.enemies[2].id = each.monster;
        start(battle);
        play("wait until state result");
        EXPECT_THAT(each.bars, ElementsAre(bar(8), bar(8, "hp_line1"), bar(8, "hp_line2")))
            << each.monster << " at " << testing::PrintToString(each.hps);
    }
}

TEST_F(Playback, ASlowBlowDoesNotUndoALaterQuickOne) {
    // The talent jumps the queue.
    start(skirmish({{blow(1, 40020401, 8, 60), blow(2, kRage, 8, 30, Type::propertyAttack)}}));
    play("wait until state result");
    EXPECT_EQ(bar(8), 30);
}

TEST_F(Playback, DamageIsSplitOverTheBlowsAndADodgeAtZeroKills) {
    course::Action action{2, kBolt, {{7, {Type::crit, 5, 80}}, {8, {Type::dodge, 0, 0}}}};
    const BattleReportView report =
        course::toReport(skirmish({{action}}), CombatType::Duplicate, kQuietStage);
    start(report);
    secondsUntil([] { return bar(7) == 80; });
    // Gives the second blow of the bolt time to land, so that both numbers are on the layer.
    wait(0.25);
    std::vector<std::string> numbers;
    for (const engine::AtlasLabel* label : passing<engine::AtlasLabel>())
        numbers.push_back(label->text());
    // A damage of 5 over two blows is 2.5 each, shown as 3. The slash belongs to the text of a
    // critical hit.
    EXPECT_THAT(numbers, ElementsAre("/3", "/3"));
    EXPECT_EQ(playing("tiaoxue_02").size(), 2);
    EXPECT_EQ(playing("dodge").size(), 1);
    // A dodge costs nothing, but the report leaves the target with 0, so the card falls all the
    // same.
    EXPECT_FALSE(slot(8).isVisible());
}

TEST_F(Playback, NumbersWaitFadedBeforeTheyGoAndAFallenCardsCopyStaysToTheEnd) {
    start(skirmish({{blow(2, kBolt, 8, 0)}}));
    secondsUntil([] { return bar(8) == 0; });
    const settings::SkillShowRow& bolt = settings::SkillShow.at(kBolt);
    const std::string card = slot(8).at("card").image().path();
    // Finds the sprites on the layer that show the fallen card's picture and lists their
    // opacities, so it tells both how many there are and how far they have faded.
    const auto copies = [&] {
        std::vector<int> opacities;
        for (const engine::Sprite* sprite : passing<engine::Sprite>()) {
            if (sprite->image().path() == card)
                opacities.push_back(sprite->opacity());
        }
        return opacities;
    };
    // A number swells and settles in 0.16 s, stays 0.15 s and fades in 0.35 s.
    wait(0.66 + bolt.intervalTime + 0.05);
    // By now the last number has faded, yet there is still one label for each blow of the skill.
    EXPECT_EQ(passing<engine::AtlasLabel>().size(), bolt.attackTime);
    wait(0.35);
    EXPECT_TRUE(passing<engine::AtlasLabel>().empty());
    // The card's copy has faded to 0 but has not been removed along with the numbers.
    EXPECT_THAT(copies(), ElementsAre(0));
    play("wait until state result");
}

TEST_F(Playback, AHaloAppearsLowUnderItsCardAndFollowsItFromTheNextFrame) {
    course::Course battle = skirmish({{blow(2, kBolt, 8, 50)}});
    battle.enemies[2].id = kBoss;
    battle.enemies[3].id = kElite;
    battle.waves.push_back({{{blow(2, kBolt, 8, 80)}}});
    battle.enemies[enemyKey(2, 2)] = {kBoss, EnemyType::Monster, 1};
    start(battle);
    // Measured before the first frame, when the halo still lies where it was created: 240 below
    // the foot for a boss and 210 for an elite. From the next frame both are at 110.
    EXPECT_EQ(haloOffset(8), Vec2(0, -240));
    EXPECT_EQ(haloOffset(9), Vec2(0, -210));
    mGame.step();
    EXPECT_EQ(haloOffset(8), Vec2(0, -110));
    EXPECT_EQ(haloOffset(9), Vec2(0, -110));

    // The boss of the next wave appears while its card is lifted out of sight, 900 higher.
    secondsUntil([] { return screen().at("battles").text() == "2/2"; });
    secondsUntil([] { return slot(8).position().y > 900; });
    // The halo is created at the standing place of the card, so against the lifted card it is 900
    // further down, until the next frame takes it along.
    EXPECT_EQ(haloOffset(8), Vec2(0, -240 - 900));
    mGame.step();
    EXPECT_EQ(haloOffset(8), Vec2(0, -110));
    play("wait until state result");
}

TEST_F(Playback, OnlyTheFirstWaveShowsOrHidesAllCardsAtOnce) {
    course::Course battle = skirmish({});
    battle.enemies[enemyKey(2, 2)] = {kCommon, EnemyType::Monster, 1};
    const BattleReportView report = course::toReport(battle, CombatType::Duplicate, kQuietStage);
    layout_mgr::switchState("combat");
    // Drives a stage of its own on the same widgets, without a playback, so that no animation
    // changes what is visible.
    ui_combat::Stage stage(screen().root());
    const auto shown = [] {
        std::vector<bool> cards;
        for (int number : {1, 7, 8})
            cards.push_back(slot(number).isVisible());
        return cards;
    };
    stage.updateInfo(report, 1);
    stage.updateImage(report, 1);
    stage.setAllCardVisible(false);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    stage.setAllCardVisible(true);
    stage.updateInfo(report, 2);
    stage.updateImage(report, 2);
    stage.setAllCardVisible(false);
    // In the second wave the call leaves the cards alone: 1 and 8 stay visible although it asks to
    // hide. Slot 7 is hidden because that wave has a single enemy, in slot 8.
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
}

TEST_F(Playback, TheOpeningBattlesLastWordClearsTheFieldAlsoAfterTheFirstWave) {
    course::Course battle = skirmish({{blow(2, kBolt, 8, 50)}});
    battle.waves.push_back({{{blow(2, kBolt, 8, 60)}}});
    battle.enemies[enemyKey(2, 2)] = {kCommon, EnemyType::Monster, 1};
    // After the last tap the cards stay for 0.9 s, and 0.2 s later all twelve slots are hidden.
    start(course::toReport(battle, CombatType::Flash, 1000));
    // The first wave's word, the second wave's two, and then the last word after the victory.
    play(R"(wait until text "星星正在" within 5
            wait 0.5
            tap combat/dialogue
            wait until text "到此为止" within 15
            wait 0.5
            tap combat/dialogue
            wait 0.5
            tap combat/dialogue
            wait until text "只能封住他一时" within 15
            wait 0.4
            expect visible combat/hero2
            expect visible combat/hero8
            tap combat/dialogue
            wait 0.9
            expect visible combat/hero2
            wait 0.2
            repeat 12
              expect hidden combat/hero${i}
            end)");
}

TEST_F(Playback, AnAfterImageIsAStillCopyOfItsPictureThatFadesOutSoonerWhenFaded) {
    engine::Node& parent = mGame.scene().add<engine::Node>();
    engine::Sprite& picture = parent.add<engine::Sprite>("loadui/widgets/list_shadow02.png");
    picture.setPosition(100, 200);
    picture.setScale(1.5, 0.5);
    picture.setOpacity(153);
    const engine::Sprite& copy = ui_combat::leaveAfterImage(parent, picture, 2, 0.3);
    EXPECT_EQ(copy.image().path(), picture.image().path());
    EXPECT_EQ(copy.position(), Vec2(100, 200));
    EXPECT_EQ(copy.scaleX(), 1.5f);
    EXPECT_EQ(copy.scaleY(), 0.5f);
    EXPECT_EQ(copy.opacity(), 153);
    EXPECT_EQ(copy.z(), 2);
    // The given time is for a full fade: from opacity 153 it takes 0.3 * 153 / 255 = 0.18 s. The
    // copy is then removed, so the reference to it must not be used any more and the parent keeps
    // just the original.
    wait(0.3 * 153 / 255 + 0.05);
    EXPECT_EQ(parent.children().size(), 1);
}

TEST_F(Playback, EachPrizeItemDropsABoxAlsoInAReplay) {
    course::Course battle = skirmish({{blow(2, kBolt, 8, 0)}});
    // With one enemy left there is one kill, so two boxes show that the number follows the prize
    // and not the fallen.
    battle.enemies = {{2, {kCommon, EnemyType::Monster, 1}}};
    const BattleReportView report = course::toReport(battle, CombatType::Duplicate, kQuietStage);
    report.prize().appendItem({130210009, 1});
    report.prize().appendItem({130210010, 1});
    const auto boxes = [this] {
        secondsUntil([] { return bar(8) == 0; });
        return playing(global::boxAnim).size();
    };
    start(report);
    EXPECT_EQ(boxes(), 2);
    play("wait until state result");
    // The replay gets no report: it uses the one that the screen kept from the first showing.
    layout_mgr::switchState("combat");
    screen().playVideo();
    EXPECT_EQ(boxes(), 2);

    // The same report with the same prize drops nothing once it counts as a fight between players.
    report.setType(CombatType::Pvp);
    start(report);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Playback, AReplayFieldsTheLineupOfNow) {
    start(skirmish({{blow(2, kBolt, 8, 50)}}));
    const auto picture = [](int number) { return slot(number).at("card").image().path(); };
    const std::string first = picture(1), second = picture(2);
    // The cards must differ, or the swap below could not be seen.
    ASSERT_NE(first, second);
    play("wait until state result");

    // Both cards are read before the record is written, so the swap does not read a place that it
    // has already changed.
    const int firstCard = player().lineupInfo().get(1), secondCard = player().lineupInfo().get(2);
    play(format("set record player_infor lineupInfo.1=%d lineupInfo.2=%d", secondCard, firstCard));
    layout_mgr::switchState("combat");
    screen().setPlayVideo(true);
    screen().playVideo();
    EXPECT_EQ(picture(1), second);
    EXPECT_EQ(picture(2), first);
    play("wait until state result");
}

TEST_F(Playback, ANewWaveDropsItsBossInAndLeavesTheOwnSideAsItIs) {
    course::Course battle = skirmish({{blow(7, kBolt, 1, 0), blow(8, kBolt, 2, 35)}});
    battle.waves.push_back({{{blow(2, kBolt, 8, 80)}}, {{blow(2, kBolt, 8, 0)}}});
    battle.enemies[enemyKey(2, 2)] = {kBoss, EnemyType::Monster, 1};
    start(battle);
    // The call comes while the first battle is running. The wave counter and bars below are those
    // of the first battle.
    screen().combat(course::toReport(skirmish({}), CombatType::Pvp, 1)); // ignored

    secondsUntil([] { return screen().at("battles").text() == "2/2"; });
    // From the change of the wave counter it takes 7.15 s until the new boss is hit, its entrance
    // included.
    EXPECT_NEAR(secondsUntil([] { return bar(8) < 100; }), 6.6 + 0.3 + 0.25, kSlack);
    EXPECT_EQ(slot(8).position(), Vec2(320, 574));
    EXPECT_FLOAT_EQ(slot(8).scale(), 2.14f);
    // Slot 7 has no enemy in the second wave. The own side carries its state over: slot 1 stays
    // fallen and slot 2 keeps its 35.
    EXPECT_FALSE(slot(7).isVisible());
    EXPECT_FALSE(slot(1).isVisible());
    EXPECT_EQ(bar(2), 35);
    play("wait until state result");
    // The bout number starts again with the wave: one bout and then two would otherwise make 3.
    EXPECT_EQ(screen().at("bout").text(), "2/30");
}

TEST_F(Playback, AWaveWithoutBoutsIsAnnouncedAndEndsTheBattle) {
    course::Course battle = skirmish({{blow(2, kBolt, 8, 0)}});
    // Adds a second wave that has an enemy but no bouts.
    battle.waves.emplace_back();
    battle.enemies[enemyKey(2, 2)] = {kBoss, EnemyType::Monster, 1};
    start(battle);
    secondsUntil([] { return screen().at("battles").text() == "2/2"; });
    // The boss's entrance effect starts 4.5 s after the counter changes, so the wave is announced
    // in full even though nobody acts in it.
    EXPECT_NEAR(secondsUntil([this] { return !playing("bosschuchang").empty(); }),
                1.5 + 1.2 + 1.5 + 0.3, kSlack);
    play(R"(wait until visible combat/hero8 within 2
            expect state combat
            wait until state result within 4)");
}

TEST_F(Playback, TheOwnSideMarchesInFromBelowWhileTheEnemyStands) {
    layout_mgr::switchState("combat");
    ui_combat::Stage stage(screen().root());
    const ui_combat::SkillLayer layer;
    ui_combat::SystemEffects(stage, layer).marchIn();
    wait(0.25);
    // Halfway through the march slot 6 is still about 200 below its place at y 104, while the
    // enemy already stands still.
    EXPECT_NEAR(slot(6).position().y, 104 - 200, 15);
    EXPECT_EQ(slot(7).position(), Vec2(116, 544));
    wait(0.3);
    EXPECT_NEAR(slot(1).position().y, 292, 0.01);
}

TEST_F(Playback, AStageIsSkippedOnlyWithThreeStarsOfThisLogin) {
    // Nine groups keep the battle running long enough for the skip button to be tried.
    const course::Course battle = skirmish(course::Bout(9, {blow(2, kBolt, 8, 50)}));
    const auto expectRefusal = [&] {
        start(battle);
        wait(kPrologue);
        play(R"(tap combat/Button
                expect text "必须获得三星评价"
                expect state combat
                wait 2)");
    };
    expectRefusal();
    saveGrade(kQuietStage, FightAssess::WinB);
    expectRefusal();

    saveGrade(kQuietStage, FightAssess::WinA);
    // An empty progress record must not wipe out the grade saved just before.
    ui_combat::saveScene({});
    start(battle);
    // The grade lets the battle be skipped at once. After signing in with another account the same
    // stage is refused again, as grades are not carried over to a new login.
    play(R"(wait 1
            tap combat/Button
            expect state result
            push LeaveGameRet result=@Ok
            drop link
            wait 0.5
            if visible btn2
              tap btn2
            end
            include sign_in account=another
            wait until state home)");
    expectRefusal();
}

TEST_F(Playback, AnInterruptedPlaybackLeavesNothingBehind) {
    const course::Course battle =
        skirmish({{blow(1, kSlash, 8, 50), blow(9, kBolt, 2, 50, Type::dodge),
                   blow(3, kBigMeteors, 7, 50)}});
    // Writes down the place, size, opacity, tint and visibility of the background and of each
    // slot's card and HP bar, so that any remainder of an animation changes the text.
    const auto describe = [] {
        std::string text;
        const auto add = [&](const engine::Node& node) {
            const engine::Rect box = node.worldBounds();
            text += format("%s %.1f,%.1f %.1f %d %d %s\n", node.name(), box.x, box.y, box.width,
                           node.opacity(), node.tint().g, node.isShown());
        };
        add(screen().at("Background"));
        for (int number = 1; number <= kBattleSlots; ++number) {
            add(slot(number).at("card"));
            add(slot(number).at("hp_line"));
        }
        return text;
    };
    const auto freshStage = [&] {
        start(course::toReport(battle, CombatType::Pvp, 1));
        return describe();
    };
    // The reference is taken before any battle has been interrupted.
    const std::string untouched = freshStage();
    // Interrupts the battle at 37 moments up to about 4.98 s, so that cuts fall into the entrance
    // as well as into the dash, the dodge and the close-up, and compares the stage of the next
    // battle each time.
    for (double moment = 0.3; moment < 5; moment += 0.13) {
        start(battle);
        wait(moment);
        ASSERT_EQ(freshStage(), untouched) << "after " << moment << " s";
    }
}

TEST_F(Playback, AFaultyReportIsTrappedAndCanBeLeft) {
    // A faultless group ahead of the fault shows that the playback gets under way before it is
    // trapped.
    const course::Group sound{blow(2, kBolt, 8, 50)};
    course::Course unknownMonster = skirmish({sound});
    unknownMonster.enemies[1].id = 5;
    course::Course fourWaves = skirmish({sound});
    fourWaves.waves.resize(4, fourWaves.waves.front());
    for (int wave = 2; wave <= 4; ++wave)
        fourWaves.enemies[enemyKey(wave, 2)] = {kCommon, EnemyType::Monster, 1};
    course::Course noWaves = skirmish({});
    noWaves.waves.clear();
    course::Course emptyCaster = skirmish({{blow(7, kBigBolt, 1, 50)}});
    // Takes away the enemy of slot 7, who is the caster, so the close-up has no card to show.
    emptyCaster.enemies.erase(1);

    const std::pair<course::Course, std::string> cases[] = {
        {skirmish({sound, {blow(13, kBolt, 8, 50)}}), "13号位置"},
        {skirmish({{blow(2, kBolt, 0, 50)}}), "0号位置"},
        {skirmish({{blow(2, 77, 8, 50)}}), "没找到技能ID：77"},
        {skirmish({{{2, kBolt, {}}}}), "no target"},
        {skirmish({sound, {}}), "skillMax = 0"},
        {unknownMonster, "敌人ID"},
        {fourWaves, "no banner"},
        {noWaves, "no waves"},
        {emptyCaster, "没有找到7位置卡牌信息"},
    };
    for (const auto& [battle, error] : cases) {
        SCOPED_TRACE(error);
        // An error in the log would otherwise count against the test, so the expected one is
        // announced before the battle starts.
        mJourney.allowError(error);
        start(battle);
        // The playback stops at the error without going on to the result, and the skip button is
        // the way out.
        play(format(R"(wait until log "%s" within 30
                       tap combat/Button
                       expect state result)",
                    error));
    }
}

TEST_F(Playback, AnErrorBoxAnsweredDuringAPlaybackLetsItGoOn) {
    // The box's OK enters the screen of the state again, which is now the battle's.
    message::showOpResult(eopr::Error);
    play("wait until visible btn2");
    start(skirmish({{blow(2, kBolt, 8, 50)}, {blow(3, kBolt, 9, 50)}}));
    wait(kFirstAction);
    play(R"(tap btn2
            wait until state result within 20)");
    // The second group had not been played when the box was answered, so its result shows that the
    // playback went on.
    EXPECT_EQ(bar(9), 50);
}

TEST_F(Playback, AStalledBattleKeepsItsSkipButtonHiddenOnlyWhileAGuideIsBusy) {
    // The folder holds just the two guide tables, with a first step that is busy and a second that
    // is not. Put ahead of the shipped search paths, they win over the tables of the same name
    // while the rest is still found.
    const std::string folder = platform::files::writablePath() + "busy_guide/";
    ASSERT_TRUE(platform::files::writeFile(folder + "settings/NoviceGuide.csv",
                                           "Id,Level,Previous,Cond1,Param1\n99,0,-1,,\n"));
    ASSERT_TRUE(platform::files::writeFile(folder + "settings/NoviceGuideStep.csv",
                                           "Id,Wait,Buzy\n99,TRUE,TRUE\n99,TRUE,\n"));
    const std::vector<std::string> shipped = platform::files::searchPaths();
    std::vector<std::string> paths = shipped;
    paths.insert(paths.begin(), folder);
    platform::files::setSearchPaths(paths);
    ASSERT_TRUE(settings::init(true, "CL"));
    // The paths are put back as soon as the settings are loaded, before anything else looks for a
    // file.
    platform::files::setSearchPaths(shipped);
    wait(0.5);
    ASSERT_TRUE(novice_guide::isGuidedBuzy());

    // The second group names a slot that does not exist, which stalls the battle after the first.
    mJourney.allowError("13号位置");
    start(skirmish({{blow(2, kBolt, 8, 50)}, {blow(13, kBolt, 8, 50)}}));
    play(R"(wait until log "13号位置" within 30
            wait 0.5
            expect state combat
            expect hidden combat/Button)");

    // A tap moves the guide on to a step that isn't busy.
    play(R"(tap 320,480
            expect visible combat/Button
            wait 0.45
            tap 320,480
            tap combat/Button
            expect state result)");
}

TEST_F(Playback, AChainOfDramasHoldsTheFirstBattleOfAStageOnly) {
    const course::Course battle = skirmish({{blow(2, kBolt, 8, 50)}});
    const auto hearTheStory = [&] {
        start(battle, kFirstStage);
        // A tap beside the dialogue leaves its text in place. While the story is told no blow
        // lands, so the bar is still full after 2 s, and the battle cannot be skipped.
        play(format(R"(wait until text "捡到笔杆"
                       tap 320,600
                       expect text "捡到笔杆"
                       wait 2
                       expect percent combat/hero8/hp_line 100
                       expect hidden combat/Button
                       tap combat/dialogue
                       wait 0.4
                       expect label combat/rolename "%s"
                       tap combat/dialogue
                       wait until text "五片月翎"
                       wait 0.4)",
                    player().name()));
    };
    hearTheStory();
    // Left in the middle of the chain, the story starts over.
    hearTheStory();
    play(R"(tap combat/dialogue
            expect visible combat/Button
            wait until state result)");
    EXPECT_EQ(bar(8), 50);

    // Any grade on the stage, even the low one saved here, means that it has been played, so the
    // battle runs without the story.
    saveGrade(kFirstStage, FightAssess::WinC);
    start(battle, kFirstStage);
    play("wait until state result");
}

TEST_F(Playback, TheLastWordIsSpokenOnlyAfterAVictory) {
    course::Course battle = skirmish({{blow(2, kBolt, 8, 0)}});
    start(battle, kBossStage);
    // The last word holds back the result for as long as it is not tapped; the 3 s are longer than
    // the result takes to come after the tap.
    play(R"(wait until text "星星飞回天上了"
            wait 3
            expect state combat
            tap combat/dialogue
            wait until state result within 1.5)");
    // Replays the same course as a defeat, where the result comes without a dialogue to tap away.
    battle.win = false;
    start(battle, kBossStage);
    play("wait until state result");
}

} // namespace
} // namespace qz
