// What the screens rely on in the shipped tables, beyond what the check pass looks at.
#include <gmock/gmock.h>

#include "base/import.h"
#include "platform/files.h"
#include "settings/item_tables.h"
#include "settings/monster_tables.h"
#include "settings/player_tables.h"
#include "settings/scene_tables.h"
#include "settings/settings.h"
#include "settings/shop_tables.h"
#include "settings/skill_tables.h"
#include "settings/story_tables.h"
#include "settings/system_tables.h"
#include "settings/worm_tables.h"

namespace qz::settings {
namespace {

using testing::ElementsAre;

constexpr int kOpeningRaid = 1000;
// The monsters of a raid are keyed by place, counted on from wave to wave: 1 to 6 stand in the
// first wave, 7 to 12 in the second.
constexpr int kPlacesInWave = 6;
// Stands where a dialogue otherwise names its wave, and is accepted however many waves the raid
// has.
constexpr int kAfterVictory = 4;

// Loads the tables anew for each test and drops the modules afterwards. If the load fails, the
// assertion in SetUp keeps the test body from running.
class Content : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(init(false, "ALL", true)); }
    void TearDown() override { dropModules(); }
};

int wavesOf(const RaidRow& raid) {
    // The map is ordered, so its last key gives the last wave: keys 13 and 18 both give 3, as 12 /
    // 6 + 1 and 17 / 6 + 1. A raid without monsters must not be passed, since there would be no
    // last entry to read.
    return (raid.monster.rbegin()->first - 1) / kPlacesInWave + 1;
}

TEST_F(Content, HoldsTheRowsOfTheOpeningBattle) {
    for (const int id : {120130053, 120130054, 120130055, 120130056, 120130057, 120140095})
        EXPECT_EQ(Item.at(id).itemClass, ItemType::Card);
    for (const int id : {10100280, 10100320, 10100321, 10100322, 10300056, 10300057, 10300058})
        EXPECT_TRUE(Monster.contains(id)) << id;
    for (int id = 40080001; id <= 40080017; ++id)
        EXPECT_TRUE(SkillShow.contains(id)) << id;
    EXPECT_EQ(wavesOf(Raid.at(kOpeningRaid)), 3);
}

TEST_F(Content, SkillsOfHeroesAndMonstersReachEveryAnimationAndCloseUp) {
    std::set<int> kinds;
    std::set<int> closeUps;
    const auto see = [&](int skillId) {
        const SkillShowRow& show = SkillShow.at(skillId);
        kinds.insert(show.type);
        closeUps.insert(show.isBigSkill);
        // A skill names a font exactly when it has a close-up, that is, when isBigSkill is not 0.
        EXPECT_EQ(show.font.empty(), show.isBigSkill == 0) << skillId;
        // Only type 1 is restricted, to a single target; the other types pass whatever they aim
        // at.
        const bool dashes = show.type == 1;
        EXPECT_TRUE(!dashes || Skill.at(skillId).targetType == SkillTargetType::One) << skillId;
    };
    for (const auto& [id, item] : Item)
        for (const SkillLevel& level : item.info)
            see(level.skillId);
    for (const auto& [id, monster] : Monster) {
        see(monster.commonSkill);
        std::ranges::for_each(monster.skill, see);
    }
    // A set is sorted and holds each value once, so this demands that every type from 1 to 8 is
    // used by some skill and that no other type occurs.
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(closeUps, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Content, EveryChapterFitsItsScreensAndEndsInABoss) {
    for (const auto& [id, world] : ExploreScene)
        EXPECT_LE(world.scene.size(), 5u) << world.name;
    for (const auto& [id, chapter] : Scene) {
        SCOPED_TRACE(chapter.name);
        std::set<int> rules;
        int weight = 0;
        for (const auto& [position, raidId] : chapter.raid) {
            const RaidRow& raid = Raid.at(raidId);
            rules.insert(raid.rule);
            weight += raid.rate;
            EXPECT_EQ(raid.sceneId, id);
            // Comparing two truths checks both directions: in a chapter of 12 raids, position 12
            // must be a boss and none of the others may be one.
            EXPECT_EQ(raid.ruleType() == RaidRuleType::boss, position == std::ssize(chapter.raid));
        }
        EXPECT_LE(chapter.raid.size(), 12u);
        EXPECT_THAT(rules, ElementsAre(1, 2, 3));
        // A single raid may have a rate of 0, but the rates of a chapter must not add up to
        // nothing.
        EXPECT_GT(weight, 0);
    }
}

TEST_F(Content, TheHandbookNumbersEachClassWithoutGaps) {
    // A multiset keeps a rank that two items share. The ranks 1, 2, 2 then fail at the third
    // place, where 3 is expected; a set would have hidden the duplicate.
    std::map<ItemType, std::multiset<double>> places;
    for (const auto& [id, item] : Item)
        if (item.rankId != kEmptyCell)
            places[item.itemClass].insert(item.rankId);
    EXPECT_EQ(places.size(), 3u);
    for (const auto& [itemClass, ranks] : places) {
        int expected = 0;
        for (const double rank : ranks)
            ASSERT_EQ(rank, ++expected);
    }
}

TEST_F(Content, EveryDialogueFallsOnAMomentOfItsBattle) {
    for (const auto& [raidId, story] : RaidDrama) {
        for (const auto& step : story.steps) {
            if (step.dramaId <= 0)
                continue;
            const DramaRow& drama = Drama.at(step.dramaId);
            // The first check of a dialogue holds its wave, and the third the group of lines that
            // is shown. A missing check or group makes `at` throw, which fails the test as well.
            const int wave = drama.checks.at(1).param;
            EXPECT_TRUE(wave == kAfterVictory || wave <= wavesOf(Raid.at(raidId))) << drama.id;
            EXPECT_TRUE(DramaDlg.at(drama.id).at(drama.checks.at(3).param).front().delay1);
        }
    }
}

TEST_F(Content, EveryFileThatARowNamesIsBuilt) {
    // A set, so that a file named by many rows is looked up and reported once.
    std::set<std::string> paths;
    for (const auto& [id, item] : Item)
        paths.insert({item.icon, item.image});
    for (const auto& [id, monster] : Monster)
        paths.insert({monster.icon, monster.image});
    for (const auto& [id, raid] : Raid) {
        paths.insert(raid.image.begin(), raid.image.end());
        paths.insert(raid.bgMusic.begin(), raid.bgMusic.end());
    }
    for (const auto& [id, raid] : WormholesRaid)
        paths.insert({raid.image, raid.bgMusic});
    for (const auto& [id, chapter] : Scene)
        paths.insert(chapter.icon);
    for (const auto& [id, world] : ExploreScene)
        paths.insert(world.icon);
    for (const auto& [id, entry] : ShopGifts)
        paths.insert(entry.icon);
    for (const auto& [id, bag] : WealBag)
        paths.insert(bag.image);
    for (const auto& [id, levels] : PlayerTitles)
        paths.insert({levels.at(1).icon, levels.at(1).icon2, levels.at(1).image});
    for (const auto& [id, groups] : DramaDlg)
        for (const DramaLine& line : groups.at(1))
            paths.insert(line.image);
    for (const auto& [id, show] : SkillShow)
        paths.insert({show.maleCastMusicPath, show.maleInjuriesMusicPath, show.effectPath,
                      show.effectBgPath, show.flyEffectPath, show.flyEffectImagePath});
    paths.erase("");
    for (const std::string& path : paths)
        EXPECT_TRUE(platform::files::assetExists(path)) << path;
}

} // namespace
} // namespace qz::settings
