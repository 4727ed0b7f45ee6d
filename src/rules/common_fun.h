// The game's formulas. The screens preview with them and the server decides with them. The campaign
// rules of `common_fun` are in rules/campaign.h, its display helpers in interface/.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "consts/egame.h"
#include "consts/eopr.h"
#include "consts/game_set.h"
#include "core/value.h"

namespace qz::common_fun {

/// Rounds up to a whole number, which is clamped to the range of int.
int roundUp(double value);

// Equipment

/// The forge level that an ordinary upgrade or making keeps.
int getLvUpForgeLv(int forgeLv);
/// The premium price of keeping the forge levels that an ordinary upgrade loses.
int getLvUpEquipRmb(int forgeLv, EquipPoint point, double costLv);
/// The premium price of missing materials; 0, after an ERROR line, for an item without a price.
double getLessStuffRmb(int typeId, int count);
/// What a forge level adds to an item's base `attr`; 0 when the level or the item has no row.
int getEquipAttrByForge(int typeId, int forgeLv, EquipPoint point);
int getEquipSpeed(int limitLv, int forgeLv, double speedRate);

// Heroes

/// The fight power, unrounded. The three rates are in percent.
double getCardFight(double hp, double def, double attk, double critRate, double hit, double dodge);
/// The `Skill` id that a skill book has at a level.
std::optional<int> getFightSkillId(int typeId, int lv);
/// The war-soul points of feeding items; nothing, after an ERROR line, when the table lacks them.
std::optional<int> getPlrBuffEatPoint(int typeId, int lv = 1, int count = 1);

// Activities

/// The silver for `count` hits on the boss suslik.
double getBongaBossMoney(int count, int lv);

/// Whether two Unix times lie in the same game day, which begins at the local `hour`.
bool isSameDay(std::int64_t pt, std::int64_t ot, int hour = GameSet.NextDayHour);

/// Whether a welfare bag may be claimed now: Ok, WealReGet, WealValueErr, or Error for an unknown
/// bag. `weal` is the player's `wealInfo`.
eopr::Code isCanWealBag(int id, const Value& weal, std::optional<int> lv, std::optional<int> vip);

// Names and text

/// The number of UTF-8 characters, judged by their first bytes alone.
int getStringLength(std::string_view text);
std::vector<std::string> splitString(std::string_view text);

/// The server's register of role names.
using IsNameTaken = std::function<bool(const std::string&)>;

struct NameCheck {
    eopr::Code result = eopr::Ok;
    /// The argument of the result's text, for a name that is too short or too long.
    std::optional<int> limit;
};

NameCheck checkName(const std::string& name, const IsNameTaken& isTaken = {});

/// Reseeds the random numbers that the whole client shares from the clock's last six digits, the
/// fastest first. A run that was given a seed keeps it.
void seedFromClock();

std::string randomName();
/// A random name that is not taken; nothing, after ERROR lines, when none turns up.
std::optional<std::string> randomName(const IsNameTaken& isTaken);

} // namespace qz::common_fun
