/*
 * Answers questions about one hero card by joining its record with the settings tables and the
 * owner's oracle seats. A card is matched to a seat by its slot index, not its id. Nothing is
 * stored or changed here.
 */
#include "rules/heroes.h"

#include <algorithm>

#include "rules/common_fun.h"
#include "settings/growth_tables.h"

namespace qz {

const settings::ItemRow& rowOf(const ItemView& item) {
    return settings::Item.at(item.typeId());
}

// Growth counts in full from the first level: with hp 100 and hpAdd 10, level 1 gives 110 and
// level 5 gives 150.
double cataloguePower(const settings::ItemRow& hero, int lv) {
    return common_fun::getCardFight(hero.hp + lv * hero.hpAdd, hero.defence + lv * hero.defenceAdd,
                                    hero.attk + lv * hero.attkAdd, hero.critRate, hero.hit,
                                    hero.dodge);
}

bool isTrained(const ItemView& card) {
    return card.attkTrain() != 0 || card.hpTrain() != 0 || card.defTrain() != 0;
}

// A kind without an experience table has no further level to reach, so it counts as being at the
// top.
bool isAtTopLevel(const ItemView& card) {
    const Numbered<int>* levels = settings::CardExp.find(card.typeId());
    return !levels || card.lv() >= levels->size();
}

const settings::BreakStep* nextBreakStep(const ItemView& card) {
    // Widened before the addition, so that the highest int cannot overflow.
    return rowOf(card).HideInfo.find(card.breakOutLv() + 1LL);
}

bool isSeatedAtOracle(const PlayerView& owner, int slotIndex) {
    return std::ranges::any_of(owner.listen().all(), [slotIndex](const ListenSiteView& seat) {
        return seat.isListen() && seat.slotIndex() == slotIndex;
    });
}

bool holdsOracleSite(const PlayerView& owner, int slotIndex) {
    return std::ranges::any_of(owner.listen().all(), [slotIndex](const ListenSiteView& seat) {
        return seat.slotIndex() == slotIndex;
    });
}

bool isInheritFodder(const PlayerView& owner, const ItemView& card) {
    return (card.exp() > 0 || card.lv() > 1) && !card.isFit() &&
           !isSeatedAtOracle(owner, card.slotIndex());
}

} // namespace qz
