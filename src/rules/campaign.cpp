/*
 * Works out from a player's recorded grades how far the campaign is open, draws the stage to fight
 * next, and prices and lists sweeps. Progress is not stored here: getBattleSpeed follows the chain
 * of fought scenes on each call, and getExploreInfo and the draw build on the front that it gives.
 * What is kept is the draw weights per player and scene. The first getRandomRaidId at the front
 * creates them from the scene's rows and the recorded grades, and setRaidRate adapts them after
 * later battles.
 */
#include "rules/campaign.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/import.h"
#include "base/log.h"
#include "platform/random.h"
#include "rules/common_fun.h"
#include "rules/global.h"
#include "settings/scene_tables.h"

namespace qz::common_fun {
namespace {

using settings::RaidRuleRow;
using settings::SceneRow;

struct State {
    /// By player id, then by scene id. A new login keeps them.
    std::map<std::int64_t, std::map<int, SceneRate>> sceneRates;
};
const Module<State> state("common_fun");

// Rows that ought to exist

const SceneRow* expectScene(int sceneId) {
    const SceneRow* scene = settings::Scene.find(sceneId);
    if (!scene)
        log::error("Scene has no row %d", sceneId);
    return scene;
}

const settings::ExploreSceneRow* expectWorld(int exploreId) {
    const settings::ExploreSceneRow* world = settings::ExploreScene.find(exploreId);
    if (!world)
        log::error("找不到Id为%d的副本探索界(qz.settings.ExploreScene),请确认!", exploreId);
    return world;
}

const settings::RaidRow* expectRaid(int raidId) {
    const settings::RaidRow* raid = settings::Raid.find(raidId);
    if (!raid)
        log::error("在Raid.csv里找不到%d的章节信息", raidId);
    return raid;
}

const RaidRuleRow* expectRuleOf(int raidId) {
    const settings::RaidRow* raid = expectRaid(raidId);
    if (!raid)
        return nullptr;
    const RaidRuleRow* rule = settings::RaidRule.find(raid->rule);
    if (!rule)
        log::error("在RaidRule.csv里找不到%d的章节规则", raid->rule);
    return rule;
}

// Progress

/// The grades recorded in a scene, by rising raid id.
std::map<int, FightAssess> gradesIn(const Value& fightInfo, int sceneId) {
    std::map<int, FightAssess> grades;
    for (const auto& [raidId, record] : fightInfo[sceneId].entries())
        grades.emplace(raidId.asInt(), record["assess"].asEnum<FightAssess>());
    return grades;
}

/// A starting scene, if possible one that the player has fought.
const SceneRow* startingScene(const Value& fightInfo) {
    const SceneRow* first = nullptr;
    for (const auto& [id, scene] : settings::Scene) {
        if (scene.needScene > 0)
            continue;
        // A fought starting scene wins over an earlier one in the table, so the chain is followed
        // from where the player has really been.
        if (fightInfo.has(id))
            return &scene;
        if (!first)
            first = &scene;
    }
    if (!first)
        log::error("Scene has no starting scene");
    return first;
}

/// The end of the unbroken run of fought scenes; the starting scene for a new player.
const SceneRow* lastFoughtScene(const Value& fightInfo) {
    const SceneRow* scene = startingScene(fightInfo);
    if (!scene || !fightInfo.has(scene->id))
        return scene;
    std::set<int> visited;
    // A scene that names itself as the next ends the chain. A longer circle is caught by the set:
    // with 1, 2, 3 and back to 2 all fought, the second visit to 2 gives null.
    while (scene && scene->nextScene != scene->id && fightInfo.has(scene->nextScene)) {
        if (!visited.insert(scene->id).second) {
            log::error("the chain of scenes runs in a circle through %d", scene->id);
            return nullptr;
        }
        scene = expectScene(scene->nextScene);
    }
    return scene;
}

/// Looks at every stage, so that each missing row is logged.
bool beatEveryBoss(const Value& fightInfo, int sceneId) {
    const SceneRow* scene = expectScene(sceneId);
    if (!scene)
        return false;
    std::map<int, FightAssess> grades = gradesIn(fightInfo, sceneId);
    bool passed = true;
    for (const auto& [position, raidId] : scene->raid) {
        const RaidRuleRow* rule = expectRuleOf(raidId);
        // A stage that was never fought gets a zero grade from the map here. Stages that are not
        // bosses pass whatever their grade, but need their rule row.
        if (!rule || (rule->isBossRaid && !isWin(grades[raidId])))
            passed = false;
    }
    return passed;
}

// The stage draw

std::optional<int> drawUniformly(const std::vector<int>& ids) {
    if (ids.empty())
        return std::nullopt;
    return ids[platform::random::between(0, static_cast<int>(ids.size()) - 1)];
}

std::optional<int> drawAnyStage(const SceneRow& scene) {
    std::vector<int> raidIds;
    for (const auto& [position, raidId] : scene.raid)
        raidIds.push_back(raidId);
    if (raidIds.empty())
        log::error("scene %d has no stages", scene.id);
    return drawUniformly(raidIds);
}

std::optional<SceneRate> initRandomRaidRate(const SceneRow& scene) {
    SceneRate weights;
    for (const auto& [position, raidId] : scene.raid) {
        const settings::RaidRow* raid = expectRaid(raidId);
        if (!raid)
            return std::nullopt;
        weights.raidRate.push_back({raidId, raid->rate});
        weights.allRate += weights.raidRate.back().rate;
    }
    // drawByWeight casts the total to int and draws from 1 up to it, so a total outside that range
    // cannot be used. A scene without stages ends here too, with 0.
    if (weights.allRate < 1 || weights.allRate > std::numeric_limits<int>::max()) {
        log::error("the stages of scene %d have a total weight of %d", scene.id, weights.allRate);
        return std::nullopt;
    }
    return weights;
}

// Moves weight between neighbours and leaves their sum as it was, since drawByWeight relies on
// allRate. The order of the entries decides who the neighbours are.
void adapt(SceneRate& weights, int raidId, FightAssess assess) {
    std::vector<SceneRate::Entry>& entries = weights.raidRate;
    const auto fought = std::ranges::find(entries, raidId, &SceneRate::Entry::id);
    if (fought == entries.end() || assess < FightAssess::WinA) {
        log::error("stage %d with grade %d has no place in its scene's draw", raidId, assess);
        return;
    }
    // A win shifts a part of the weight onwards. A loss hands all of it to the stage before, while
    // the first stage keeps its own.
    if (isWin(assess)) {
        // With a weight of 50 and a table value of 30 the stage keeps 35 and the next one gains
        // 15. After the last stage comes the first.
        const int percentKept = 100 - global::RaidRandomRate.raidRandomRate[assess];
        const int kept = roundUp(static_cast<double>(fought->rate) * percentKept / 100);
        const auto next = fought + 1 == entries.end() ? entries.begin() : fought + 1;
        // The weight is lowered before the neighbour is raised. In a scene with one stage both are
        // the same entry, which so gets its weight back.
        const std::int64_t moved = std::exchange(fought->rate, kept) - kept;
        next->rate += moved;
    } else if (fought != entries.begin()) {
        (fought - 1)->rate += std::exchange(fought->rate, 0);
    }
}

SceneRate* storedWeights(std::int64_t plrId, int sceneId) {
    std::map<int, SceneRate>& scenes = state->sceneRates[plrId];
    const auto found = scenes.find(sceneId);
    return found == scenes.end() ? nullptr : &found->second;
}

/// The first draw in a scene builds its weights and replays the recorded results into them.
const SceneRate* weightsFor(std::int64_t plrId, const Value& fightInfo, const SceneRow& scene) {
    if (const SceneRate* stored = storedWeights(plrId, scene.id))
        return stored;
    std::optional<SceneRate> weights = initRandomRaidRate(scene);
    if (!weights)
        return nullptr;
    // The replay runs by rising raid id, whatever the order of the battles, and each stage counts
    // once with its recorded grade.
    for (const auto& [raidId, assess] : gradesIn(fightInfo, scene.id))
        adapt(*weights, raidId, assess);
    return &(state->sceneRates[plrId][scene.id] = *weights);
}

std::optional<int> drawByWeight(const SceneRate& weights) {
    std::int64_t roll = platform::random::between(1, static_cast<int>(weights.allRate));
    for (const SceneRate::Entry& entry : weights.raidRate) {
        // With weights 20, 0 and 30 a roll of 25 leaves 5 after the first, passes the second and
        // takes the third. Rolls start at 1, so a weight of 0 is not drawn.
        if (roll <= entry.rate)
            return entry.id;
        roll -= entry.rate;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> getBattleSpeed(const Value& fightInfo) {
    const SceneRow* scene = lastFoughtScene(fightInfo);
    if (!scene)
        return std::nullopt;
    // One beaten boss is enough to open the next scene; without one the front stays here. A new
    // player has no grades, so the starting scene is the front.
    for (const auto& [raidId, assess] : gradesIn(fightInfo, scene->id)) {
        if (!isWin(assess))
            continue;
        const RaidRuleRow* rule = expectRuleOf(raidId);
        if (!rule)
            return std::nullopt;
        if (rule->isBossRaid)
            return expectScene(scene->nextScene) ? std::optional(scene->nextScene) : std::nullopt;
    }
    return scene->id;
}

std::set<int> getExploreInfo(const Value& fightInfo) {
    std::set<int> reached;
    const std::optional<int> front = getBattleSpeed(fightInfo);
    int exploreId = front ? settings::Scene.at(*front).belongExplore : 0;
    while (exploreId > 0) {
        const settings::ExploreSceneRow* world = expectWorld(exploreId);
        if (!world)
            break;
        if (!reached.insert(exploreId).second) {
            log::error("the chain of worlds runs in a circle through %d", exploreId);
            break;
        }
        // Walks back from the front: world 3 needing 2, and 2 needing 1, gives all three. The walk
        // stops at an id of 0 or below.
        exploreId = world->needExplore;
    }
    return reached;
}

bool isPassExploreInfo(const Value& fightInfo, int exploreId) {
    const settings::ExploreSceneRow* world = expectWorld(exploreId);
    if (!world)
        return false;
    bool passed = true;
    for (const auto& [position, sceneId] : world->scene) {
        // An unfought scene settles the answer at once. An unbeaten boss does not end the loop, so
        // the scenes after it are still looked at.
        if (!fightInfo.has(sceneId))
            return false;
        if (!beatEveryBoss(fightInfo, sceneId))
            passed = false;
    }
    return passed;
}

int getStarNum(int exploreId, const Value& fightInfo) {
    // An unknown world counts as 0 stars and is not logged.
    const settings::ExploreSceneRow* world = settings::ExploreScene.find(exploreId);
    if (!world)
        return 0;
    int stars = 0;
    for (const auto& [position, sceneId] : world->scene) {
        for (const auto& [raidId, assess] : gradesIn(fightInfo, sceneId))
            stars += egame::AssessStar(assess);
    }
    return stars;
}

std::optional<int> getRandomRaidId(std::int64_t plrId, const Value& fightInfo, int sceneId) {
    const std::optional<int> front = getBattleSpeed(fightInfo);
    const SceneRow* scene = front ? expectScene(sceneId) : nullptr;
    if (!scene)
        return std::nullopt;
    // Only equality with the front counts here: a stage of another scene is drawn uniformly and
    // leaves no weights behind.
    if (sceneId != *front)
        return drawAnyStage(*scene);
    const SceneRate* weights = weightsFor(plrId, fightInfo, *scene);
    return weights ? drawByWeight(*weights) : std::nullopt;
}

void setRaidRate(std::int64_t plrId, int raidId, FightAssess assess) {
    const settings::RaidRow* raid = expectRaid(raidId);
    // Before the first draw there is nothing to adapt; weightsFor then works from the grades
    // recorded by that time.
    if (SceneRate* weights = raid ? storedWeights(plrId, raid->sceneId) : nullptr)
        adapt(*weights, raidId, assess);
}

const SceneRate* findSceneRate(std::int64_t plrId, int sceneId) {
    return storedWeights(plrId, sceneId);
}

void printSceneRate(std::int64_t plrId) {
    for (const auto& [sceneId, weights] : state->sceneRates[plrId]) {
        log::info("---------------副本随机概率信息-----------------");
        log::info("关卡%d的总概率为：%d", sceneId, weights.allRate);
        for (const SceneRate::Entry& entry : weights.raidRate)
            log::info("副本%d的随机概率为%d", entry.id, entry.rate);
        log::info("-------------副本随机概率信息结束---------------");
    }
}

int getSwipeRmb(double secondsLeft) {
    // Seconds become minutes, and the price is rounded up: 90 seconds at 3 a minute cost 5.
    return roundUp(secondsLeft / 60 * global::Swipe.RmbTime);
}

std::optional<int> getSwipeStamina(int raidId, int count) {
    const settings::RaidRow* raid = expectRaid(raidId);
    if (!raid)
        return std::nullopt;
    // Multiplied as double, since the product could overflow an int; roundUp clamps it.
    return roundUp(static_cast<double>(raid->stamina) * count);
}

std::vector<int> getSwipeIds(const Value& fightInfo, int sceneId) {
    std::vector<int> sweepable;
    for (const auto& [raidId, assess] : gradesIn(fightInfo, sceneId)) {
        const RaidRuleRow* rule = isWin(assess) ? expectRuleOf(raidId) : nullptr;
        if (rule && (rule->isEliteRaid || rule->isBossRaid))
            sweepable.push_back(raidId);
    }
    return sweepable;
}

std::optional<int> getSwipeId(const Value& fightInfo, int sceneId) {
    return drawUniformly(getSwipeIds(fightInfo, sceneId));
}

} // namespace qz::common_fun
