/*
 * Sorts the keys of a bag by a rank worked out for each item, highest first. sortedKeys filters
 * the items, calls the given order once for each one kept and returns only the keys. The functions
 * after it build such ranks, with the weightiest value first.
 */
#include "rules/bag_order.h"

#include <algorithm>

#include "rules/heroes.h"
#include "settings/skill_tables.h"

namespace qz::bag_order {

std::vector<int> sortedKeys(const BagView& items, const Order& order, const Filter& keep) {
    struct Ranked {
        Rank rank;
        int key;
    };
    std::vector<Ranked> ranked;
    for (const auto& [key, item] : items.entries()) {
        // Tested before order() runs, since the ranks read the item's row.
        if (settings::Item.contains(item.typeId()) && (!keep || keep(item)))
            ranked.push_back({order(item), key});
    }
    // Stable, so items of equal rank keep the order in which the bag lists them.
    std::ranges::stable_sort(ranked, std::greater{}, &Ranked::rank);

    std::vector<int> keys;
    for (const Ranked& entry : ranked)
        keys.push_back(entry.key);
    return keys;
}

Rank cardList(const ItemView& card) {
    return rank(card.isFit(), rowOf(card).quality, card.fight(), card.lv());
}

Rank recommend(const ItemView& card) {
    return rank(cataloguePower(rowOf(card), card.lv()), card.lv());
}

Rank skillChooser(const ItemView& book) {
    return rank(book.isFit(), rowOf(book).quality, book.lv());
}

Rank skillTab(const ItemView& book) {
    const settings::SkillRow* skill = settings::Skill.find(rowOf(book).info[book.lv()].skillId);
    Rank values = skillChooser(book);
    values.push_back(skill ? skill->buffVal : 0);
    return values;
}

Rank equipChooser(const ItemView& piece) {
    return rank(piece.isFit(), rowOf(piece).limitLv, piece.attr());
}

Rank equipTab(const ItemView& piece) {
    const settings::ItemRow& row = rowOf(piece);
    // Negated values turn the order round: of two otherwise equal pieces, id 12 comes before id
    // 15, because -12 is greater.
    return rank(piece.isFit(), -toInt(row.equipPoint), row.limitLv, piece.attr(),
                -static_cast<double>(piece.id()));
}

} // namespace qz::bag_order
