/*
 * Binds the fitting rules, which take the bags as an argument, to the player's own bags, and sends
 * a chosen fitting to the server.
 */
#include "screens/heroes/fitting.h"

#include "network/network_mgr.h"

namespace qz::fitting {

ItemView fittedItem(const ItemView& card, CardEquipPos slot) {
    return fittedItem(bags(), card, slot);
}

std::vector<int> equipmentFor(CardEquipPos slot) {
    return equipmentFor(bags(), slot);
}

std::vector<Choice> autoEquip(const ItemView& card, const Candidates& candidates) {
    return autoEquip(bags(), card, candidates);
}

// Changes no record here. The bag index is derived from the slot, so a choice has to carry just
// the item and the slot.
void request(int cardKey, const Choice& choice) {
    network_mgr::send("FitItem", Value::table({{"srcIdx", choice.item},
                                               {"tarIdx", cardKey},
                                               {"bagIdx", bagOfSlot(choice.slot)},
                                               {"pos", choice.slot}}));
}

} // namespace qz::fitting
