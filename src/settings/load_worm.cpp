/*
 * Turns rows of the worm-hole and finger-guess CSV files into table rows, and checks two of those
 * tables once they are complete. Nothing here is called directly: `routines` registers the
 * functions by name at start-up, and the manifest picks them from there. The loaders only add to
 * the rows handed to them, so one table may be built from several files.
 */
#include "settings/loader.h"
#include "settings/shared_columns.h"
#include "settings/worm_tables.h"

namespace qz::settings {
namespace {

constexpr int kBoxItems = 6;

void loadWormRaid(const Cells& cells, decltype(WormholesRaid)::Rows& rows) {
    SingleSceneFightRow& fight = addById(rows, cells);
    readSingleSceneFight(cells, fight);
    readLoot(cells, fight.prize);
}

void checkWormRaid(const decltype(WormholesRaid)::Rows& rows) {
    for (const auto& [id, fight] : rows)
        checkFight({"虫洞副本表(WormholesRaid.csv)", id}, fight);
}

void loadFingerGuess(const Cells& cells, decltype(FingerGuessRule)::Rows& rows) {
    const int index = cells.integer("Index");
    addUnique(rows, index) = {index, cells.integer("TypeId"),
                              cells.member<FingerGuessType>("Rule")};
}

void loadWormBox(const Cells& cells, decltype(WormholesBox)::Rows& rows) {
    WormholesBoxRow& box = addUnique(rows, cells.integer("Id"), "重复配置id为%d的礼包数据！");
    box.rate = cells.integer("Rate");
    box.prize.rmb = cells.integer("Rmb");
    box.prize.money = cells.integer("Money");
    box.prize.item = cells.listUntilGap("Item", kBoxItems);
}

void checkWormBox(const decltype(WormholesBox)::Rows& rows) {
    for (const auto& [id, box] : rows)
        RowCheck("虫洞宝箱(WormholesBox.csv)", id).each("wormBox", box.prize.item);
}

void loadWormLv(const Cells& cells, decltype(WormholesLv)::Rows& rows) {
    // One level may hold several ids, so a repeated level is no fault: rows with Lv 5 and Ids 1
    // and 2 give 5 the list 1, 2.
    rows[cells.integer("Lv")].push_back(cells.integer("Id"));
}

const Routines routines{
    "load_worm",
    {
        {"loadWormRaid", loadWormRaid},
        {"loadFingerGuess", loadFingerGuess},
        {"loadWormBox", loadWormBox},
        {"loadWormLv", loadWormLv},
    },
    {
        {"checkWormRaid", checkWormRaid},
        {"checkWormBox", checkWormBox},
    },
};

} // namespace
} // namespace qz::settings
