/*
 * Chooses items for the empty slots of a card without putting them on: the result is a list of
 * choices, and the bags stay as they are. candidatesFor filters and sorts the free items once, and
 * autoEquip then walks kSlots and takes the first that suits each empty slot. Chosen keys aren't
 * removed from the candidates, so a caller that uses one set for several cards must drop them
 * itself.
 */
#include "rules/fitting.h"

#include <algorithm>
#include <optional>
#include <set>

#include "rules/bag_order.h"

namespace qz::fitting {
namespace {

/// The first book whose kind the card has not got yet.
std::optional<int> firstNewSkill(const BagsView& bags, const std::vector<int>& books,
                                 const std::set<int>& excludedTypes) {
    const BagView skills = bags.at(ItemType::Skill);
    // Compares type ids, not keys: two copies of a book have different keys but teach the same
    // skill.
    const auto found = std::ranges::find_if(
        books, [&](int key) { return !excludedTypes.contains(skills.at(key).typeId()); });
    return found == books.end() ? std::nullopt : std::optional(*found);
}

std::optional<int> firstOf(const std::map<CardEquipPos, std::vector<int>>& lists,
                           CardEquipPos slot) {
    const auto list = lists.find(slot);
    return list == lists.end() || list->second.empty() ? std::nullopt
                                                       : std::optional(list->second.front());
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

Candidates candidatesFor(const BagsView& bags, int cardLevel) {
    Candidates candidates;
    candidates.skills = bag_order::sortedKeys(bags.at(ItemType::Skill), bag_order::skillChooser,
                                              [](const ItemView& book) { return !book.isFit(); });
    for (const CardEquipPos slot : kSlots) {
        if (isSkillSlot(slot))
            continue;
        // Creates the list even when no piece qualifies, so firstOf has to accept an empty list as
        // well as a missing one.
        std::vector<int>& pieces = candidates.equipment[slot];
        for (const int key : equipmentFor(bags, slot)) {
            const ItemView piece = bags.at(ItemType::Equip).at(key);
            // equipmentFor also returns worn pieces, which must not be taken from their wearer. A
            // limit equal to the card's level is allowed.
            if (!piece.isFit() && rowOf(piece).limitLv <= cardLevel)
                pieces.push_back(key);
        }
    }
    return candidates;
}

std::vector<Choice> autoEquip(const BagsView& bags, const ItemView& card,
                              const Candidates& candidates) {
    std::vector<Choice> choices;
    // A slot's skill is compared with those before it only.
    std::set<int> skillTypes{card.geniusSkill().typeId()};
    for (const CardEquipPos slot : kSlots) {
        ItemView item = fittedItem(bags, card, slot);
        // A slot whose key is no longer in the bag also tests false here, and is filled like an
        // empty one.
        if (!item) {
            const std::optional<int> key = isSkillSlot(slot)
                                               ? firstNewSkill(bags, candidates.skills, skillTypes)
                                               : firstOf(candidates.equipment, slot);
            if (!key)
                continue;
            choices.push_back({slot, *key});
            // Looks up the choice so that its type counts for the next slot. With books of types
            // A, A and B, none of them innate, and two empty skill slots, the first slot takes A
            // and the second skips the other A for B.
            item = bags.at(bagOfSlot(slot)).at(*key);
        }
        if (isSkillSlot(slot))
            skillTypes.insert(item.typeId());
    }
    return choices;
}

std::vector<Choice> autoEquip(const BagsView& bags, const ItemView& card) {
    return autoEquip(bags, card, candidatesFor(bags, card.lv()));
}

} // namespace qz::fitting
