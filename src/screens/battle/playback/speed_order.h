#pragma once

#include <array>
#include <vector>

#include "screens/battle/playback/slot.h"

namespace qz::ui_combat {

/// Who acts next in each of the three columns, both sides together.
class SpeedOrder {
public:
    struct Entry {
        double speed;
        Slot* slot;
    };

    /// Starts anew, with the fastest first.
    void refreshSpeed(std::vector<Entry> entries);
    /// A card that has fallen leaves its column.
    void removeOrder(Slot& slot);
    /// A card that has acted goes to the end of its column.
    void changeOrder(Slot& slot);
    /// Marks the head of each column.
    void refreshAllSpeedGraph() const;

private:
    std::vector<Slot*>& columnWith(const Slot& slot);

    std::array<std::vector<Slot*>, kColumns> mCol;
};

} // namespace qz::ui_combat
