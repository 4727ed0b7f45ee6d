#include "screens/heroes/fitting.h"

#include <optional>
#include <set>

#include "network/network_mgr.h"
#include "rules/bag_order.h"

namespace qz::fitting {
namespace {

std::optional<int> bestFreeSkill(const std::set<int>& excludedTypes) {
    const std::vector<int> books = bag_order::sortedKeys(
        bag(ItemType::Skill), bag_order::skillChooser, [&](const ItemView& book) {
            return !book.isFit() && !excludedTypes.contains(book.typeId());
        });
    return books.empty() ? std::nullopt : std::optional(books.front());
}

std::optional<int> bestFreeEquipment(CardEquipPos slot, int cardLevel) {
    for (const int key : equipmentFor(slot)) {
        const ItemView piece = bag(ItemType::Equip).at(key);
        if (!piece.isFit() && rowOf(piece).limitLv <= cardLevel)
            return key;
    }
    return std::nullopt;
}

} // namespace

ItemView fittedItem(const ItemView& card, CardEquipPos slot) {
    const std::optional<int> key = card.equipInfo().find(slot);
    return key ? bag(bagOfSlot(slot)).at(*key) : ItemView();
}

std::vector<int> equipmentFor(CardEquipPos slot) {
    return bag_order::sortedKeys(
        bag(ItemType::Equip), bag_order::equipChooser,
        [slot](const ItemView& piece) { return egame::slotFor(rowOf(piece).equipPoint) == slot; });
}

std::vector<Choice> autoEquip(const ItemView& card) {
    std::vector<Choice> choices;
    // A slot's skill is compared with those before it only.
    std::set<int> skillTypes{card.geniusSkill().typeId()};
    for (const CardEquipPos slot : kSlots) {
        ItemView item = fittedItem(card, slot);
        if (!item) {
            const std::optional<int> key =
                isSkillSlot(slot) ? bestFreeSkill(skillTypes) : bestFreeEquipment(slot, card.lv());
            if (!key)
                continue;
            choices.push_back({slot, *key});
            item = bag(bagOfSlot(slot)).at(*key);
        }
        if (isSkillSlot(slot))
            skillTypes.insert(item.typeId());
    }
    return choices;
}

void request(int cardKey, const Choice& choice) {
    network_mgr::send("FitItem", Value::table({{"srcIdx", choice.item},
                                               {"tarIdx", cardKey},
                                               {"bagIdx", bagOfSlot(choice.slot)},
                                               {"pos", choice.slot}}));
}

} // namespace qz::fitting
