/*
 * Loads and checks the campaign tables (scenes, raids, raid rules, explore scenes) and those of
 * the endless challenge. A load function turns one row of cells into one table row, while a check
 * function walks a whole table and passes ids to RowCheck under rule names. Groups of numbered
 * columns are read up to a fixed count, and the column number is what ties an item to its count.
 * Fights and loot go through shared readers, so a change to those reaches several tables at once.
 */
#include <algorithm>
#include <set>

#include "settings/loader.h"
#include "settings/scene_tables.h"
#include "settings/shared_columns.h"

namespace qz::settings {
namespace {

// The campaign

constexpr int kPositions = 50;
constexpr int kPreviewedItems = 8;
// Limits both readFixedPrize and readStarPrize, so a new value changes the columns read for
// scenes, raids and star boxes alike.
constexpr int kPrizeItems = 6;
constexpr int kWaves = 3;
constexpr int kStarBoxes = 5;

/// The columns Money, Rmb, Item and Count, all behind `prefix`.
FixedPrize readFixedPrize(const Cells& cells, const std::string& prefix) {
    FixedPrize prize{cells.clamped(prefix + "Money"), cells.clamped(prefix + "Rmb")};
    // The count is fetched by the item's own column number, not by its place in the list:
    // ThreeItem4 goes with ThreeCount4 even if it is the second item found.
    for (const auto& [index, id] : cells.positives(prefix + "Item", kPrizeItems))
        prize.item.push_back({id, cells.integer(nth(prefix + "Count", index))});
    return prize;
}

void loadScene(const Cells& cells, decltype(Scene)::Rows& rows) {
    SceneRow& scene = addById(rows, cells);
    scene.desc = cells.text("Desc");
    scene.name = cells.text("Name");
    scene.icon = cells.text("Icon");
    scene.needScene = cells.integer("NeedScene");
    scene.nextScene = cells.integer("NextScene");
    scene.belongExplore = cells.integer("BelongExplore");
    scene.prizeSpeed = cells.integer("PrizeSpeed");
    scene.raid = cells.positives("Raid", kPositions);
    scene.showPrize = cells.positives("ShowPrize", kPreviewedItems);
    scene.prize = readFixedPrize(cells, "");
}

void checkScene(const decltype(Scene)::Rows& rows) {
    for (const auto& [id, scene] : rows) {
        const RowCheck check("关卡表(Scene.csv)", id);
        // Goes through ifPositive, so a scene that needs no other one can hold 0 here without
        // being looked up.
        check.ifPositive("needScene", scene.needScene);
        check.ifPositive("belong", scene.belongExplore);
        check.each("raid", scene.raid);
        check.eachId("initItem", scene.prize.item);
    }
}

void loadRaid(const Cells& cells, decltype(Raid)::Rows& rows) {
    RaidRow& raid = addById(rows, cells);
    readFight(cells, raid);
    readLoot(cells, raid.prize);
    raid.fight = cells.text("Fight");
    raid.sceneId = cells.integer("SceneId");
    raid.needRaid = cells.integer("NeedRaid");
    raid.rate = cells.integer("Rate");
    raid.stamina = cells.clamped("Stamina");
    raid.limitTimes = cells.integer("LimitTimes");
    // All three waves are pushed, blank cells included, so image and bgMusic have the same length
    // and wave n sits at index n - 1.
    for (int wave = 1; wave <= kWaves; ++wave) {
        raid.image.push_back(cells.text(nth("Image", wave)));
        raid.bgMusic.push_back(cells.text(nth("BgMusic", wave)));
    }
    raid.threePrize = readFixedPrize(cells, "Three");
    // Raises negative counts to 0 after the shared reader has run: -2 becomes 0, 5 stays 5. The
    // scene prizes read by the same helper do not get this step.
    for (ItemCount& item : raid.threePrize.item)
        item.count = std::max(0, item.count);
}

void checkRaid(const decltype(Raid)::Rows& rows) {
    for (const auto& [id, raid] : rows) {
        const RowCheck check("章节表(Raid.csv)", id);
        // The same RowCheck is passed on, so the shared fight checks report under this table and
        // row.
        checkFight(check, raid);
        check.ifPositive("raid", raid.needRaid);
        check("sceneId", raid.sceneId);
    }
}

void loadRaidRule(const Cells& cells, decltype(RaidRule)::Rows& rows) {
    RaidRuleRow& rule = addById(rows, cells);
    rule.desc = cells.text("Desc");
    rule.canPass = cells.flag("CanPass");
    rule.canView = cells.flag("CanView");
    rule.canLimit = cells.flag("CanLimit");
    rule.isEliteRaid = cells.flag("IsEliteRaid");
    rule.isBossRaid = cells.flag("IsBossRaid");
}

// Separates "no such prize" from an amount: 0 and -5 give no value, 30 gives 30.
std::optional<int> ifPositive(int value) {
    return value > 0 ? std::optional(value) : std::nullopt;
}

/// Box 2 has the columns NeedStar2, Item21 to Item26, ItemNum21 to ItemNum26, Money2 and Rmb2.
StarPrize readStarPrize(const Cells& cells, int box) {
    StarPrize star{.needStar = cells.integer(nth("NeedStar", box)),
                   .money = ifPositive(cells.integer(nth("Money", box))),
                   .rmb = ifPositive(cells.integer(nth("Rmb", box)))};
    // Two numbers are appended in turn: for box 2, nth makes "Item2", and the item in its column 3
    // is Item23 with its count in ItemNum23.
    for (const auto& [index, id] : cells.positives(nth("Item", box), kPrizeItems))
        star.prize.push_back({id, cells.integer(nth(nth("ItemNum", box), index))});
    return star;
}

void loadExploreScene(const Cells& cells, decltype(ExploreScene)::Rows& rows) {
    ExploreSceneRow& world = addById(rows, cells);
    world.name = cells.text("Name");
    world.desc = cells.text("Desc");
    world.icon = cells.text("Icon");
    world.needExplore = cells.integer("NeedExplore");
    world.nextExplore = cells.integer("NextExplore");
    world.lowLv = cells.integer("LowLv");
    world.upLv = cells.integer("UpLv");
    world.shakeRate = cells.integer("ShakeRate");
    world.scene = cells.positives("Scene", kPositions);

    // Sorts the boxes by the stars they need, whatever their column order: NeedStar1 = 30,
    // NeedStar2 = 10 and NeedStar3 = 20 are stored as boxes 2, 3, 1. It has to be a multimap,
    // because a plain map would drop a second box with the same star count and checkExploreScene
    // could no longer find the repeat.
    std::multimap<int, int> boxesByStars;
    for (const auto& [box, needStar] : cells.positives("NeedStar", kStarBoxes))
        boxesByStars.emplace(needStar, box);
    // The key is the star count and the value the box number, the reverse of the pairs read above;
    // readStarPrize needs the box number to build its column names.
    for (const auto& [needStar, box] : boxesByStars)
        world.star.push_back(readStarPrize(cells, box));
}

void checkExploreScene(const decltype(ExploreScene)::Rows& rows) {
    constexpr std::string_view kLabel = "探索关卡表(ExploreScene.csv)";
    for (const auto& [id, world] : rows) {
        const RowCheck check(kLabel, id);
        check.ifPositive("needExplore", world.needExplore);
        check.each("scene", world.scene);
        // Starts anew for each explore scene, so two scenes may ask for the same number of stars.
        // Within one scene, boxes for 10, 20 and 20 stars are refused at the third insert.
        std::set<int> starCounts;
        for (const StarPrize& star : world.star) {
            check.eachId("initItem", star.prize);
            if (!starCounts.insert(star.needStar).second)
                throw Refusal(qz::format("%s填了相同的需要星星数，请策划检查！", kLabel));
        }
    }
}

// The endless challenge

constexpr int kShownItems = 6;
constexpr int kFloors = 10;
constexpr int kFloorSteps = 10;

void loadHeroScene(const Cells& cells, decltype(HeroScene)::Rows& rows) {
    HeroSceneRow& tower = addById(rows, cells);
    tower.desc = cells.text("Desc");
    tower.name = cells.text("Name");
    tower.icon = cells.text("Icon");
    tower.openLv = cells.integer("OpenLv");
    tower.lv = cells.integer("Lv");
    tower.stamina = cells.clamped("Stamina");
    tower.showItem = cells.listUntilGap("ShowItem", kShownItems);
    tower.floor = cells.listUntilGap("Floor", kFloors);
}

void checkHeroScene(const decltype(HeroScene)::Rows& rows) {
    for (const auto& [id, tower] : rows) {
        const RowCheck check("无限闯关表(HeroScene.csv)", id);
        check.each("showItem", tower.showItem);
        check.each("floor", tower.floor);
    }
}

void loadHeroFloor(const Cells& cells, decltype(HeroFloor)::Rows& rows) {
    HeroFloorRow& floor = addById(rows, cells);
    floor.desc = cells.text("Desc");
    floor.name = cells.text("Name");
    // The RaidHard columns decide how many steps a floor has. If they are filled up to RaidHard3,
    // three steps are read and RaidNormal4 and RaidEasy4 are ignored.
    const Numbered<int> hard = cells.untilGap("RaidHard", kFloorSteps);
    for (int step = 1; step <= hard.last(); ++step) {
        // The order inside a step is hard, normal, easy; code that picks a difficulty by position
        // depends on it.
        floor.raid.push_back({hard[step], cells.integer(nth("RaidNormal", step)),
                              cells.integer(nth("RaidEasy", step))});
    }
    readLoot(cells, floor.prize);
}

void checkHeroFloor(const decltype(HeroFloor)::Rows& rows) {
    for (const auto& [id, floor] : rows) {
        const RowCheck check("无限闯关表(HeroFloor.csv)", id);
        // A step is itself a numbered group of three raid ids, so the inner call covers the three
        // difficulties of that step.
        for (const Numbered<int>& step : floor.raid)
            check.each("heroraid", step);
        check.eachId("floorItem", floor.prize.item);
    }
}

void loadHeroRaid(const Cells& cells, decltype(HeroRaid)::Rows& rows) {
    SingleSceneFightRow& fight = addById(rows, cells);
    readSingleSceneFight(cells, fight);
    // Point is the one column read here in addition to the shared single-scene layout.
    fight.prize.point = cells.clamped("Point");
}

void checkHeroRaid(const decltype(HeroRaid)::Rows& rows) {
    for (const auto& [id, fight] : rows)
        checkFight({"无限闯关关卡表(HeroRaid.csv)", id}, fight);
}

// The functions above have internal linkage, so other source files reach them through this table.
// A new loader or check needs an entry here as well.
const Routines routines{
    "load_scene",
    {
        {"loadScene", loadScene},
        {"loadRaid", loadRaid},
        {"loadRaidRule", loadRaidRule},
        {"loadExploreScene", loadExploreScene},
        {"loadHeroScene", loadHeroScene},
        {"loadHeroFloor", loadHeroFloor},
        {"loadHeroRaid", loadHeroRaid},
    },
    {
        {"checkScene", checkScene},
        {"checkRaid", checkRaid},
        {"checkExploreScene", checkExploreScene},
        {"checkHeroScene", checkHeroScene},
        {"checkHeroFloor", checkHeroFloor},
        {"checkHeroRaid", checkHeroRaid},
    },
};

} // namespace
} // namespace qz::settings
