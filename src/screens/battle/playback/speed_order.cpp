/*
 * Keeps a queue of slots for each column, refilled by refreshSpeed and then changed as cards act
 * or fall. Changes reach the screen when refreshAllSpeedGraph runs.
 */
#include "screens/battle/playback/speed_order.h"

#include <algorithm>

namespace qz::ui_combat {

void SpeedOrder::refreshSpeed(std::vector<Entry> entries) {
    // Stable, so equal speeds keep the order of the entries.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.speed > b.speed; });
    mCol = {};
    for (const Entry& entry : entries) {
        if (entry.speed != 0)
            columnWith(*entry.slot).push_back(entry.slot);
    }
}

void SpeedOrder::removeOrder(Slot& slot) {
    std::erase(columnWith(slot), &slot);
}

void SpeedOrder::changeOrder(Slot& slot) {
    std::vector<Slot*>& column = columnWith(slot);
    // A slot that has left its column is not put back.
    if (std::erase(column, &slot) > 0)
        column.push_back(&slot);
}

void SpeedOrder::refreshAllSpeedGraph() const {
    for (const std::vector<Slot*>& column : mCol) {
        int place = 0;
        for (Slot* slot : column)
            slot->setOrder(++place);
    }
}

std::vector<Slot*>& SpeedOrder::columnWith(const Slot& slot) {
    return mCol.at(columnOf(slot.number()) - 1);
}

} // namespace qz::ui_combat
