#include "rules/fitting.h"

#include <optional>
#include <set>

#include "rules/bag_order.h"

namespace qz::fitting {
namespace {

std::optional<int> bestFreeSkill(const BagsView& bags, const std::set<int>& excludedTypes) {
    const std::vector<int> books = bag_order::sortedKeys(
        bags.at(ItemType::Skill), bag_order::skillChooser, [&](const ItemView& book) {
            return !book.isFit() && !excludedTypes.contains(book.typeId());
        });
    return books.empty() ? std::nullopt : std::optional(books.front());
}

std::optional<int> bestFreeEquipment(const BagsView& bags, CardEquipPos slot, int cardLevel) {
    for (const int key : equipmentFor(bags, slot)) {
        const ItemView piece = bags.at(ItemType::Equip).at(key);
        if (!piece.isFit() && rowOf(piece).limitLv <= cardLevel)
            return key;
    }
    return std::nullopt;
}

} // namespace

ItemView fittedItem(const BagsView& bags, const ItemView& card, CardEquipPos slot) {
    const std::optional<int> key = card.equipInfo().find(slot);
    return key ? bags.at(bagOfSlot(slot)).at(*key) : ItemView();
}

std::vector<int> equipmentFor(const BagsView& bags, CardEquipPos slot) {
    return bag_order::sortedKeys(
        bags.at(ItemType::Equip), bag_order::equipChooser,
        [slot](const ItemView& piece) { return egame::slotFor(rowOf(piece).equipPoint) == slot; });
}

std::vector<Choice> autoEquip(const BagsView& bags, const ItemView& card) {
    std::vector<Choice> choices;
    // A slot's skill is compared with those before it only.
    std::set<int> skillTypes{card.geniusSkill().typeId()};
    for (const CardEquipPos slot : kSlots) {
        ItemView item = fittedItem(bags, card, slot);
        if (!item) {
            const std::optional<int> key = isSkillSlot(slot)
                                               ? bestFreeSkill(bags, skillTypes)
                                               : bestFreeEquipment(bags, slot, card.lv());
            if (!key)
                continue;
            choices.push_back({slot, *key});
            item = bags.at(bagOfSlot(slot)).at(*key);
        }
        if (isSkillSlot(slot))
            skillTypes.insert(item.typeId());
    }
    return choices;
}

} // namespace qz::fitting
