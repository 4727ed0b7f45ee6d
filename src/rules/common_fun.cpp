/*
 * Computes prices and the values of equipment and cards, decides whether a gift bag may be
 * claimed, and checks, splits and generates player names. The functions work on their arguments,
 * the settings tables and the global constants, and keep no state of their own; some also use the
 * clock or the random generator. Several results end in roundUp, which keeps them within an int.
 * isCanWealBag relies on isSameDay for daily bags, and checkName on getStringLength.
 */
#include "rules/common_fun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "base/time_mgr.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rules/global.h"
#include "rules/keyword_mgr.h"
#include "settings/growth_tables.h"
#include "settings/item_tables.h"
#include "settings/player_tables.h"
#include "settings/system_tables.h"

namespace qz::common_fun {
namespace {

/// A forge level's cost or effect for one kind of equipment.
int forgeValue(const Numbered<int>& byPoint, int forgeLv, EquipPoint point) {
    const int* value = byPoint.find(point);
    // An empty cell counts like a missing one: the value is 0, so a cost adds nothing.
    if (value && *value != settings::kEmptyCell)
        return *value;
    log::error("EquipForge level %d has no value for equipment kind %d", forgeLv, point);
    return 0;
}

/// When the game day begins on the local date of `time`.
std::int64_t dayBoundary(std::int64_t time, int hour) {
    platform::clock::LocalTime local = platform::clock::localTime(time);
    local.hour = hour;
    local.min = GameSet.NextDayMin;
    local.sec = 0;
    return platform::clock::toUnixTime(local);
}

bool wasClaimed(const settings::WealBagRow& bag, const Value& weal) {
    const Value claimTime = weal["get"][bag.id];
    if (!claimTime.truthy())
        return false;
    // A daily bag is blocked only within the same game day, any other for good after its first
    // claim.
    return !bag.isPerDay || isSameDay(claimTime.asInt64(), platform::clock::now());
}

bool meets(WealType type, int needed, const Value& weal, std::optional<int> lv,
           std::optional<int> vip) {
    switch (type) {
    case WealType::Time:
        return weal["time"].isNumber() && weal["time"].asInt64() >= needed * time_mgr::kMinute;
    case WealType::Day:
        // The day must match exactly, whereas the other conditions are lower bounds.
        return weal["day"].isNumber() && weal["day"].asNumber() == needed;
    case WealType::Lv:
        return lv && *lv >= needed;
    case WealType::Vip:
        return vip && *vip >= needed;
    }
    return true;
}

/// The bytes of the character that begins with `first`.
std::size_t characterSize(char first) {
    constexpr unsigned char kLowestFirstBytes[] = {192, 224, 240, 248, 252};
    std::size_t size = 1;
    // The size follows from the first byte in UTF-8: 230 reaches 192 and 224, so the character has
    // 3 bytes. A byte below 192 counts as a character of one byte.
    for (const unsigned char lowest : kLowestFirstBytes) {
        if (static_cast<unsigned char>(first) >= lowest)
            ++size;
    }
    return size;
}

} // namespace

int roundUp(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it, or a value outside int, is undefined.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(std::ceil(value), Limits::min(), Limits::max()));
}

int getLvUpForgeLv(int forgeLv) {
    const double rate = global::EquipForge.EquipLvUpForgeRate;
    // Rounds halves up: level 5 at a rate of 50 gives 3.
    return static_cast<int>(std::floor(forgeLv * rate / 100 + 0.5));
}

int getLvUpEquipRmb(int forgeLv, EquipPoint point, double costLv) {
    double money = 0;
    // Adds up the levels between the one kept and the old one: 4 and 5 when a piece of level 5
    // keeps 3.
    for (int reached = getLvUpForgeLv(forgeLv); reached < forgeLv; ++reached) {
        const int level = reached + 1;
        const settings::EquipForgeRow* row = settings::EquipForge.find(level);
        if (!row) {
            log::error("EquipForge has no level %d", level);
            break;
        }
        // The running sum is rounded up at each level: two costs of 10 at 1.25 give 13 and then
        // 26, not 25.
        money = std::ceil(money + forgeValue(row->cost, level, point) * costLv);
    }
    // A sum of 1000 at 100 game money to one Rmb and a rate of 80 makes 8.
    const double rmb = std::max(0.0, money / GameSet.RmbToGameMoney);
    return roundUp(rmb * global::EquipForge.EquipLvUpRmbRate / 100);
}

double getLessStuffRmb(int typeId, int count) {
    const settings::ItemRow* item = settings::Item.find(typeId);
    if (!item) {
        log::error("进行装备时,发现MakeEquip.csv里面的材料:%d在物品表中无法找到,直接忽略!", typeId);
        return 0;
    }
    if (!item->rmb) {
        log::error("item %d has no Rmb price", typeId);
        return 0;
    }
    return *item->rmb * count;
}

int getEquipAttrByForge(int typeId, int forgeLv, EquipPoint point) {
    const settings::EquipForgeRow* row = settings::EquipForge.find(forgeLv);
    const settings::ItemRow* item = settings::Item.find(typeId);
    if (!row || !item)
        return 0;
    return roundUp(forgeValue(row->effect, forgeLv, point) * item->effectLv);
}

int getEquipSpeed(int limitLv, int forgeLv, double speedRate) {
    // Three forge levels weigh as much as one of limitLv: 30 and 6 at a rate of 1.5 give 45 + 3 =
    // 48. The 3.0 keeps the division from dropping the remainder.
    return roundUp(limitLv * speedRate + forgeLv / 3.0 * speedRate);
}

// The rates are percentages, and their bonuses multiply. With hp 500, def 100, attk 100, critRate
// 50 and no hit or dodge the result is 600 + 100 * 1.4 = 740.
double getCardFight(double hp, double def, double attk, double critRate, double hit, double dodge) {
    return hp + def +
           attk * (1 + critRate / 100 * 0.8) * (1 + hit / 100 * 0.01) * (1 + dodge / 100 * 0.5);
}

std::optional<int> getFightSkillId(int typeId, int lv) {
    const settings::ItemRow* book = settings::Item.find(typeId);
    const settings::SkillLevel* level = book ? book->info.find(lv) : nullptr;
    return level ? std::optional(level->skillId) : std::nullopt;
}

std::optional<int> getPlrBuffEatPoint(int typeId, int lv, int count) {
    const Numbered<int>* byLevel = settings::PlayerBufferEat.find(typeId);
    if (!byLevel) {
        log::error(
            "在战魂升级时发现欲升级的物品卡牌(%d)没有在PlayerBufferEat.csv里配置,请寻找策划!",
            typeId);
        return std::nullopt;
    }
    const int* points = byLevel->find(lv);
    if (!points) {
        log::error("在战魂升级时发现欲升级的物品卡牌(%d)对应的等级(%d)"
                   "没有在PlayerBufferEat.csv里配置,请寻找策划!",
                   typeId, lv);
        return std::nullopt;
    }
    return roundUp(static_cast<double>(*points) * count);
}

double getBongaBossMoney(int count, int lv) {
    return count * (global::Wormholes.BongaBossMoney * global::Wormholes.BongaBossMoneyLv[lv]);
}

bool isSameDay(std::int64_t pt, std::int64_t ot, int hour) {
    const auto [first, second] = std::minmax(pt, ot);
    // In double, since a time from the server can be anything.
    if (static_cast<double>(second) - static_cast<double>(first) >= time_mgr::kDay)
        return false;
    // Less than a day apart, the two dates are equal or adjacent. With a boundary of 5:00, 23:00
    // and the following 4:00 share a game day, as only the second is early; 4:00 and 6:00 of one
    // date do not.
    const bool firstIsEarly = first < dayBoundary(first, hour);
    const bool secondIsEarly = second < dayBoundary(second, hour);
    if (platform::clock::localTime(first).day == platform::clock::localTime(second).day)
        return firstIsEarly == secondIsEarly;
    return secondIsEarly && !firstIsEarly;
}

eopr::Code isCanWealBag(int id, const Value& weal, std::optional<int> lv, std::optional<int> vip) {
    const settings::WealBagRow* bag = settings::WealBag.find(id);
    if (!bag) {
        log::error("礼包id:%d不存在!", id);
        return eopr::Error;
    }
    // A claimed bag is reported as such even when its conditions are no longer met.
    if (wasClaimed(*bag, weal))
        return eopr::WealReGet;
    for (const auto& [type, needed] : bag->cond) {
        if (!meets(type, needed, weal, lv, vip))
            return eopr::WealValueErr;
    }
    return eopr::Ok;
}

int getStringLength(std::string_view text) {
    int length = 0;
    for (std::size_t at = 0; at < text.size(); at += characterSize(text[at]))
        ++length;
    return length;
}

std::vector<std::string> splitString(std::string_view text) {
    std::vector<std::string> characters;
    // substr cuts the last character short if its bytes are missing. The stored piece has at least
    // one byte, so the loop moves on.
    for (std::size_t at = 0; at < text.size(); at += characters.back().size())
        characters.emplace_back(text.substr(at, characterSize(text[at])));
    return characters;
}

NameCheck checkName(const std::string& name, const IsNameTaken& isTaken) {
    // The first failing check is the answer. An empty isTaken skips this one, and the length
    // errors carry the limit.
    if (isTaken && isTaken(name))
        return {eopr::LoginPlayerReName};
    const int length = getStringLength(name);
    if (length < GameSet.NameMinLength)
        return {eopr::CheckNameTooLess, GameSet.NameMinLength};
    if (length > GameSet.NameMaxLength)
        return {eopr::CheckNameTooLong, GameSet.NameMaxLength};
    if (keyword_mgr::isFilterWord(ekeyword::PlayerNameLimit, name))
        return {eopr::CheckNameFilter};
    return {eopr::Ok};
}

void seedFromClock() {
    constexpr std::size_t kSeedDigits = 6;
    const std::string seconds = std::to_string(platform::clock::now());
    // Reversed, the fastest digits lead: a time ending in 456788 gives the seed 887654, and the
    // next second 987654.
    const std::string reversed(seconds.rbegin(), seconds.rend());
    platform::random::reseed(std::stoull(reversed.substr(0, kSeedDigits)));
}

std::string randomName() {
    std::string name;
    for (const global::NameWords& group : GameSet.RandomName) {
        const int last = static_cast<int>(group.randomInfo.size()) - 1;
        for (int draw = 0; draw < group.randomTimes; ++draw)
            name += group.randomInfo.at(platform::random::between(0, last));
    }
    return name;
}

std::optional<std::string> randomName(const IsNameTaken& isTaken) {
    constexpr int kQuietTries = 50;
    constexpr int kTries = 101;
    // Only uniqueness is tested, and isTaken must be set here. From the 51st taken name on, each
    // failure is logged.
    for (int tries = 1; tries <= kTries; ++tries) {
        std::string name = randomName();
        if (!isTaken(name))
            return name;
        if (tries > kQuietTries)
            log::error("随机生成的角色名将要用尽,请更改算法!!!!!!!!");
    }
    log::error("随机生成的角色名将用尽,创建角色名失败!!!!!!!!");
    return std::nullopt;
}

} // namespace qz::common_fun
