#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/widget.h"
#include "rules/records/prize.h"

namespace qz {

/// Draws a reward of the worm hole into the component `PrizePanel`, and flies its items to the bag.
class PrizePanel {
public:
    explicit PrizePanel(engine::Widget& panel) : mPanel(panel) {}

    /// Hides the panel, and removes the icons in flight.
    void reset();
    /// Shows the currencies and the first two kinds of item.
    void open(const PrizeView& prize);
    bool showsItems() const { return !mItems.empty(); }
    /// Sends a copy of each item shown, as a child of `stage`, to the menu bar's bag; without a
    /// `z` the copies are drawn in the order they are added.
    void flyItems(engine::Node& stage, std::optional<int> z,
                  const std::function<void()>& onLastLanded);

private:
    engine::Widget& slot(std::size_t index) const;

    engine::Widget& mPanel;
    /// The `Item` id in each filled slot.
    std::vector<int> mItems;
    std::vector<engine::Handle<>> mEquipMakeNode;
};

} // namespace qz
