#pragma once

#include <array>

#include "engine/animation.h"
#include "interface/widget.h"

namespace qz {

/// The conquer page's panel `byconquer_view`: six slots, and the detail of the selected slave.
class SlaveSlots {
public:
    explicit SlaveSlots(CWidget& page);

    /// Clears the selection and draws every slot.
    void redraw();
    /// A second has passed: counts down the slaves' times, in their records.
    void tick();

private:
    static constexpr int kSlotCount = 6;
    static constexpr int kNone = 0;

    Widget& part(std::string_view stem, int slot) const;
    void drawSlot(int slot);
    void drawTimes();
    void select(int slot);

    void onSlot(int slot);
    void offerSlot(int slot);
    void onRelease();
    void onPlunder();

    CWidget& mPage;
    Widget& mPanel;
    Widget& mDetail;
    std::array<engine::Animation*, kSlotCount> mGlows{};
    int mSelected = kNone;
};

void askToOpenSlaveSlot(int slot);

} // namespace qz
