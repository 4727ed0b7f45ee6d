/*
 * Checks that the prepared veteran account offers something to do and obeys the game's own rules.
 * The first test reads the campaign records through the rules functions, then confirms the
 * findings with real requests. The second walks the lineup on the server and follows each worn
 * item from the card to the bag and back.
 */
#include <gmock/gmock.h>

#include <set>

#include "rules/campaign.h"
#include "rules/heroes.h"
#include "settings/scene_tables.h"
#include "support/server_fixture.h"

namespace qz::test {
namespace {

using Veteran = ServerTest;

Answer fightStage(Caller& caller, int id) {
    return caller.ask("StartBattle", Value::table({{"id", id}, {"type", CombatType::Duplicate}}));
}

TEST_F(Veteran, HasWonTheCampaignIntoTheLastWorldAndHasStagesAndStarsLeft) {
    server::GameServer game(kVeterans);
    Caller caller(game);
    caller.enter("ann");
    const Value scene = caller.player().scene().value();

    // The rows are ordered by key, so the last one is the highest world.
    const int lastWorld = settings::ExploreScene.rows().rbegin()->first;
    const std::optional<int> front = common_fun::getBattleSpeed(scene);
    ASSERT_TRUE(front.has_value());
    EXPECT_EQ(settings::Scene.at(*front).belongExplore, lastWorld);
    EXPECT_TRUE(common_fun::isPassExploreInfo(scene, lastWorld - 1));
    EXPECT_FALSE(common_fun::isPassExploreInfo(scene, lastWorld));

    int stages = 0;
    for (const auto& [position, sceneId] : settings::ExploreScene.at(lastWorld).scene)
        stages += static_cast<int>(settings::Scene.at(sceneId).raid.size());
    const int stars = common_fun::getStarNum(lastWorld, scene);
    EXPECT_GT(stars, 0);
    // A stage gives at most 3 stars, so staying below 3 * stages means that the last world is not
    // yet complete.
    EXPECT_LT(stars, 3 * stages);
    int lessThanThree = 0;
    for (const auto& [sceneId, records] : scene.entries())
        for (const auto& [raidId, record] : records.entries())
            lessThanThree += record["assess"].asEnum<FightAssess>() != FightAssess::WinA;
    EXPECT_GT(lessThanThree, 0) << "a won stage has stars left to win";
    EXPECT_EQ(caller.player().stamina(), caller.player().maxStamina());

    // The first stage not yet won can be fought; the one after it is still shut.
    const auto& ladder = settings::Scene.at(*front).raid;
    // Finds the first rung without a win. The two assertions below must come before the iterators
    // are dereferenced, as there may be no such rung or none after it.
    const auto open = std::ranges::find_if(ladder, [&](const std::pair<const int, int>& rung) {
        return !egame::isWin(scene[*front][rung.second]["assess"].asEnum<FightAssess>());
    });
    ASSERT_NE(open, ladder.end());
    ASSERT_NE(std::next(open), ladder.end());
    // The shut stage has to be tried first, because a win on the open one would unlock it.
    EXPECT_TRUE(fightStage(caller, std::next(open)->second).says("RaidLocked"));
    EXPECT_FALSE(fightStage(caller, open->second)["SyncBattleReport"].isNil());

    // A won elite of an earlier chapter can be swept.
    const std::vector<int> sweepable = common_fun::getSwipeIds(scene, 1);
    ASSERT_FALSE(sweepable.empty());
    EXPECT_TRUE(caller.ask("CS_BeginRaids", Value::table({{"id", sweepable.front()}, {"count", 1}}))
                    .says("Ok"));
}

TEST_F(Veteran, LineupWearsFittingGearAndDifferentSkills) {
    server::GameServer game(kVeterans);
    Caller caller(game);
    caller.enter("ann");
    // Keys are unique only within a bag, so the bag type is part of the entry. The set spans all
    // cards, which catches one item worn by two of them.
    std::set<std::pair<ItemType, int>> worn;
    caller.edit([&](server::Role& role) {
        // An ASSERT in this lambda ends the lambda, and with it the whole walk.
        ASSERT_FALSE(role.lineup().empty());
        for (const auto& [position, card] : role.lineup()) {
            // Starts with the card's inborn skill, so a fitted skill may not repeat that one
            // either.
            std::set<int> skills{card.geniusSkill().typeId()};
            for (const CardEquipPos slot :
                 {CardEquipPos::Skill1, CardEquipPos::Skill2, CardEquipPos::Charm,
                  CardEquipPos::Equip, CardEquipPos::Weapon}) {
                const std::optional<int> key = card.equipInfo().find(slot);
                ASSERT_TRUE(key.has_value()) << "position " << position << " slot " << toInt(slot);
                const ItemType type = bagOfSlot(slot);
                const ItemView item = role.item(type, *key);
                EXPECT_TRUE(item.isFit());
                // The link must hold both ways: the card names the item, and the item names the
                // card.
                EXPECT_EQ(item.fitIndex(), card.slotIndex());
                EXPECT_TRUE(worn.emplace(type, *key).second) << "worn twice";
                if (isSkillSlot(slot)) {
                    EXPECT_TRUE(skills.insert(item.typeId()).second) << "the same skill twice";
                } else {
                    // Gear must belong to the slot it fills and must not need a higher level than
                    // the card has.
                    EXPECT_EQ(egame::slotFor(rowOf(item).equipPoint), slot);
                    EXPECT_LE(rowOf(item).limitLv, card.lv());
                }
            }
        }
    });
}

} // namespace
} // namespace qz::test
