/*
 * Works out how cards, skills and war souls grow from the experience and chips put into them. The
 * functions read item views and settings tables and return results, leaving it to the caller to
 * store them. Experience is counted within the current level, so reaching a level spends its cost
 * and carries the rest over.
 */
#include "rules/growth.h"

#include <algorithm>
#include <cstdint>

#include "rules/heroes.h"
#include "settings/growth_tables.h"

namespace qz::growth {
namespace {

using settings::CardExp;
using settings::Item;

constexpr double kNormalRunePercent = 80;
constexpr double kPerfectRunePercent = 100;

/// A card of level 1 counts as the whole of that level, whatever it has gathered.
double contribution(const ItemView& card) {
    const Numbered<int>* needed = CardExp.find(card.typeId());
    if (!needed)
        return 0;
    if (card.lv() == 1)
        return (*needed)[1];
    // Adds the cost of the levels already passed to the progress in the current one. With costs of
    // 100 and 150, a level 3 card holding 20 counts as 270.
    double total = card.exp();
    for (int level = 1; level < card.lv() && level <= needed->last(); ++level)
        total += (*needed)[level];
    return total;
}

const Numbered<settings::SkillLevel>& levelsOf(const ItemView& skill) {
    return rowOf(skill).info;
}

} // namespace

int trainedPoints(const ItemView& card) {
    // Widening the first term makes the whole sum 64-bit, so it can't overflow before it is
    // saturated to int.
    return saturateCast<int>(std::int64_t{card.hpTrain()} + card.attkTrain() + card.defTrain());
}

double inheritedExp(const ItemView& fodder, bool perfectRune) {
    return contribution(fodder) * (perfectRune ? kPerfectRunePercent : kNormalRunePercent) / 100;
}

int levelWithExp(const ItemView& card, double exp) {
    const Numbered<int>& needed = CardExp.at(card.typeId());
    double pool = card.exp() + exp;
    int level = card.lv();
    // Stops at a cost of zero or less, or when the table has no next level. With a cost of 100,
    // level 1 holding 40 and gaining 100 reaches level 2 with 40 left in the pool.
    for (; needed[level] > 0 && needed[level] <= pool && needed.find(level + 1); ++level)
        pool -= needed[level];
    return level;
}

SoulStack::SoulStack(const BagsView& bags, const ItemView& stack)
    : count(stack.count()), chip(&rowOf(stack)) {
    if (chip->cardId <= 0)
        return;
    hero = &Item.at(chip->cardId);
    card = bags.at(ItemType::Card).findType(hero->id);
    if (!card)
        need = chip->chipNum;
    else if (const settings::BreakStep* step = nextBreakStep(card))
        need = step->needChip;
}

ItemView universalChips(const BagsView& bags, Quality quality) {
    for (const ItemView& stack : bags.at(ItemType::Chip).all()) {
        const settings::ItemRow* chip = Item.find(stack.typeId());
        // A negative `cardId` marks chips that belong to no single hero.
        if (chip && chip->cardId < 0 && chip->quality == quality)
            return stack;
    }
    return {};
}

bool isTopSkillLevel(const ItemView& skill) {
    return skill.lv() >= levelsOf(skill).last();
}

int skillExpNeed(const ItemView& skill) {
    // The cost is stored in the row of the level to be reached; at the top there is no such row,
    // so the current one is read.
    return levelsOf(skill)[isTopSkillLevel(skill) ? skill.lv() : skill.lv() + 1].needExp;
}

int skillFeedExp(const ItemView& book) {
    return levelsOf(book)[book.lv()].beEatExp;
}

bool isFull(const settings::PlayerBufferRow& soul, WarSoulProgress progress) {
    return progress.lv >= soul.lvInfo.last() && progress.exp >= soul.lvInfo[progress.lv].exp;
}

WarSoulProgress feedWarSoul(const settings::PlayerBufferRow& soul, WarSoulProgress progress,
                            std::int64_t points) {
    std::int64_t pool = progress.exp + points;
    int level = progress.lv;
    for (; level >= 0 && level < soul.lvInfo.last() && pool >= soul.lvInfo[level].exp; ++level)
        pool -= soul.lvInfo[level].exp;
    // Surplus points are dropped at the top level: a pool of 130 against a cost of 100 is stored
    // as 100, which `isFull` then accepts as full.
    return {level, static_cast<int>(std::min<std::int64_t>(pool, soul.lvInfo[level].exp))};
}

} // namespace qz::growth
