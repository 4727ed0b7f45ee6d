#pragma once

#include "rules/records/item.h"

namespace qz {

/// A card of another player's lineup, which carries its fitted items themselves.
class ShownCardView : public ItemView {
public:
    using ItemView::ItemView;

    /// By `CardEquipPos`.
    RecordMap<ItemView> equips() const { return {*this, "equips"}; }
};

/// By lineup position, with gaps.
using ShownCards = RecordMap<ShownCardView>;

/// What anybody may know of a player: the record `lineup_infor`.
class LineupInfoView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kRecord = "lineup_infor";
    static constexpr const char* kPlayerLv = "playerLv";

    int playerLv() const { return read(kPlayerLv).asInt(); }
    ShownCards cards() const { return {*this, "cards"}; }
};

} // namespace qz
