// The campaign rules of `common_fun`. `fightInfo` is the player's `scene` field, which maps a scene
// id to a map from raid id to {assess, dayTimes}. Missing or circular rows are logged as errors.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "consts/egame.h"
#include "core/value.h"

namespace qz::common_fun {

// Progress

/// The front: the furthest scene in which the player may fight.
std::optional<int> getBattleSpeed(const Value& fightInfo);
/// The worlds reached: that of the front and all before it.
std::set<int> getExploreInfo(const Value& fightInfo);
/// Whether every scene of the world has been fought and all their bosses are beaten.
bool isPassExploreInfo(const Value& fightInfo, int exploreId);
/// The stars earned in a world.
int getStarNum(int exploreId, const Value& fightInfo);

// The stage draw

/// The stage to fight in a scene. Behind the front every stage is as likely as another; at the
/// front wins move the odds towards the later stages, and losses move them back.
std::optional<int> getRandomRaidId(std::int64_t plrId, const Value& fightInfo, int sceneId);
/// Adapts the odds to the result of a campaign battle.
void setRaidRate(std::int64_t plrId, int raidId, FightAssess assess);

struct SceneRate {
    struct Entry {
        int id = 0;
        std::int64_t rate = 0;
    };

    std::int64_t allRate = 0;
    /// In the order of the scene's positions.
    std::vector<Entry> raidRate;
};

/// The draw weights of a scene; null before the player's first draw there.
const SceneRate* findSceneRate(std::int64_t plrId, int sceneId);
void printSceneRate(std::int64_t plrId);

// Sweeps

/// The premium price of finishing a sweep at once.
int getSwipeRmb(double secondsLeft);
/// The stamina that `count` sweeps of a stage cost; nothing for an unknown stage.
std::optional<int> getSwipeStamina(int raidId, int count);
/// The scene's won elite and boss stages, by rising id.
std::vector<int> getSwipeIds(const Value& fightInfo, int sceneId);
/// One of them, drawn uniformly.
std::optional<int> getSwipeId(const Value& fightInfo, int sceneId);

} // namespace qz::common_fun
