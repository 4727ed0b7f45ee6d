// The campaign (worlds, their chapters, their stages) and the endless challenge.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "consts/egame.h"
#include "consts/numbered.h"
#include "settings/table.h"

namespace qz::settings {

/// Ids by position, from 1. A position may be missing.
using Positions = std::map<int, int>;

struct FixedPrize {
    int money = 0;
    int rmb = 0;
    std::vector<ItemCount> item;
};

struct Drop {
    int id = 0;
    int rate = 0;
};

struct FightPrize {
    /// The experience of the player and of the heroes.
    int exp = 0;
    int cardExp = 0;
    int money = 0;
    int rmb = 0;
    /// The endless challenge's points.
    int point = 0;
    /// The most items that drop.
    int maxItem = 0;
    std::vector<Drop> item;
};

/// What the fights of the campaign, the endless challenge and the worm hole have in common.
struct FightRow {
    int id = 0;
    std::string desc;
    std::string name;
    std::string icon;
    /// A `RaidRule` id.
    int rule = 0;
    int lv = 0;
    FightPrize prize;
    /// Three waves of six positions.
    Positions monster;

    RaidRuleType ruleType() const { return static_cast<RaidRuleType>(rule); }
};

/// A fight that has one background and one tune for all its waves.
struct SingleSceneFightRow : FightRow {
    std::string image;
    std::string bgMusic;
};

/// A chapter.
struct SceneRow {
    int id = 0;
    std::string desc;
    std::string name;
    std::string icon;
    /// The chapter before; not positive for the first.
    int needScene = 0;
    /// The chapter after; the last one names itself.
    int nextScene = 0;
    int belongExplore = 0;
    /// The initiative granted for owning every hero card of the chapter's series.
    int prizeSpeed = 0;
    Positions raid;
    /// The items previewed on the world map.
    Positions showPrize;
    FixedPrize prize;
};

inline constexpr Table<SceneRow> Scene{"Scene"};

/// A stage.
struct RaidRow : FightRow {
    /// The recommended fight power, as it is shown.
    std::string fight;
    int sceneId = 0;
    int needRaid = 0;
    /// The first weight in the adaptive draw.
    int rate = 0;
    int stamina = 0;
    int limitTimes = 0;
    /// By wave, 1 to 3.
    Numbered<std::string> image;
    Numbered<std::string> bgMusic;
    /// For three stars.
    FixedPrize threePrize;
};

inline constexpr Table<RaidRow> Raid{"Raid"};

struct RaidRuleRow {
    int id = 0;
    std::string desc;
    bool canPass = false;
    bool canView = false;
    bool canLimit = false;
    bool isEliteRaid = false;
    bool isBossRaid = false;
};

inline constexpr Table<RaidRuleRow> RaidRule{"RaidRule"};

struct StarPrize {
    int needStar = 0;
    std::vector<ItemNum> prize;
    std::optional<int> money;
    std::optional<int> rmb;
};

/// A world.
struct ExploreSceneRow {
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    /// The world before; not positive for the first.
    int needExplore = 0;
    int nextExplore = 0;
    int lowLv = 0;
    int upLv = 0;
    int shakeRate = 0;
    Positions scene;
    /// The star boxes, by rising `needStar`.
    Numbered<StarPrize> star;
};

inline constexpr Table<ExploreSceneRow> ExploreScene{"ExploreScene"};

struct HeroSceneRow {
    int id = 0;
    std::string desc;
    std::string name;
    std::string icon;
    int openLv = 0;
    int lv = 0;
    int stamina = 0;
    std::vector<int> showItem;
    std::vector<int> floor;
};

inline constexpr Table<HeroSceneRow> HeroScene{"HeroScene"};

struct HeroFloorRow {
    int id = 0;
    std::string desc;
    std::string name;
    /// For each step, its `HeroRaid` ids by HeroSceneDifficulty.
    std::vector<Numbered<int>> raid;
    FightPrize prize;
};

inline constexpr Table<HeroFloorRow> HeroFloor{"HeroFloor"};
inline constexpr Table<SingleSceneFightRow> HeroRaid{"HeroRaid"};

} // namespace qz::settings
