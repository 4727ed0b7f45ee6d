/*
 * Loads the player level, war soul, soul fodder and title tables, one row of cells per call. The
 * tables treat a repeated key differently: a repeated level is logged and dropped, a repeated
 * title throws std::logic_error, and the other two get their row from addById or addUnique. One
 * check runs afterwards, over the keys of the fodder table.
 */
#include "base/log.h"
#include "settings/check_rules.h"
#include "settings/loader.h"
#include "settings/player_tables.h"

namespace qz::settings {
namespace {

constexpr int kTopWarSoulLevel = 50;
constexpr int kFodderLevels = 100;

void loadPlayer(const Cells& cells, decltype(PlayerInfo)::Rows& rows) {
    const PlayerInfoRow row{cells.integer("Level"), cells.integer("Exp"),
                            cells.integer("LineupNum")};
    // emplace leaves an existing entry alone, so the first row for a level wins and loading goes
    // on after the warning.
    if (!rows.emplace(row.lv, row).second)
        log::warn("重复的玩家等级信息%d", row.lv);
}

void loadPlayerBuffer(const Cells& cells, decltype(PlayerBuffer)::Rows& rows) {
    PlayerBufferRow& soul = addById(rows, cells);
    soul.name = cells.text("Name");
    soul.desc = cells.text("Desc");
    soul.effect = cells.text("Effect");
    soul.lv = cells.integer("Lv");
    // Counting starts at 0 so that the index in lvInfo is the level itself, up to 51 entries. With
    // Exp0 = 100, Exp1 = 200 and Exp2 = 0 the list ends after two entries and Exp3 is not read.
    for (int lv = 0; lv <= kTopWarSoulLevel; ++lv) {
        const int exp = cells.integer(nth("Exp", lv));
        if (exp <= 0)
            break;
        soul.lvInfo.push_back({exp, cells.real(nth("Value", lv))});
    }
}

void loadPlayerBufferEat(const Cells& cells, decltype(PlayerBufferEat)::Rows& rows) {
    // The right side of an assignment is evaluated first, so the cells are read before the row is
    // added.
    addUnique(rows, cells.integer("Id")) = cells.untilGap("Exp", kFodderLevels);
}

void checkPlayerBufferEat(const decltype(PlayerBufferEat)::Rows& rows) {
    for (const auto& [id, points] : rows)
        checkKeyError("战魂吞噬表(PlayerBufferEat.csv)", id, "lostBuffEat", id);
}

void loadPlayerTitles(const Cells& cells, decltype(PlayerTitles)::Rows& rows) {
    const int id = cells.integer("Id");
    const int level = cells.integer("Level");
    // No Refusal: this one goes up to the error trap.
    if (rows[id].contains(level))
        throw std::logic_error(qz::format("请不要重复定义id为%d，等级为%d的称号信息！", id, level));
    // Titles are keyed by id and then by level, so one id can hold several levels. Forever is
    // compared with the exact text "TRUE"; other spellings give false.
    rows[id][level] = {.name = cells.text("Name"),
                       .speed = cells.integer("Speed"),
                       .group = cells.integer("Group"),
                       .forever = cells.text("Forever") == "TRUE",
                       .condType = cells.text("CondType"),
                       .condValue = cells.integer("CondValue"),
                       .condDesc = cells.text("CondDesc"),
                       .icon = cells.text("Icon"),
                       .icon2 = cells.text("Icon2"),
                       .image = cells.text("image"),
                       .shortcut = cells.text("Shortcut")};
}

const Routines routines{
    "load_player",
    {
        {"loadPlayer", loadPlayer},
        {"loadPlayerBuffer", loadPlayerBuffer},
        {"loadPlayerBufferEat", loadPlayerBufferEat},
        {"loadPlayerTitles", loadPlayerTitles},
    },
    {
        {"checkPlayerBufferEat", checkPlayerBufferEat},
    },
};

} // namespace
} // namespace qz::settings
