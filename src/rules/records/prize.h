#pragma once

#include "rules/records/record_view.h"
#include "settings/table.h"

namespace qz {

using settings::ItemCount;

/// A reward. Its items come in one of three forms, depending on the message: a list of {count, id}
/// under `items`, a map from id to count under `items`, or that map under `item`.
class PrizeView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kMoney = "money";
    static constexpr const char* kRmb = "rmb";
    static constexpr const char* kExp = "exp";
    static constexpr const char* kPoint = "point";
    static constexpr const char* kItemMap = "items";
    static constexpr const char* kSingularItemMap = "item";

    std::int64_t money() const { return read(kMoney).asInt64(); }
    void setMoney(std::int64_t number) const { write(kMoney, number); }
    std::int64_t rmb() const { return read(kRmb).asInt64(); }
    void setRmb(std::int64_t number) const { write(kRmb, number); }
    int exp() const { return read(kExp).asInt(); }
    void setExp(int number) const { write(kExp, number); }
    /// Arena points.
    int point() const { return read(kPoint).asInt(); }
    void setPoint(int number) const { write(kPoint, number); }

    /// The map form.
    NumberMap itemMap() const { return {*this, kItemMap}; }
    /// The singular map form.
    NumberMap singularItemMap() const { return {*this, kSingularItemMap}; }

    /// Adds an entry in the list form.
    void appendItem(ItemCount item) const;

    /// The items in whichever form they came, those with a count of 0 included.
    std::vector<ItemCount> items() const;
};

/// What a battle or a sweep gave the card on one lineup position.
class ExpGainView : public RecordView {
public:
    using RecordView::RecordView;

    int exp() const { return read(kExp).asInt(); }
    void setExp(int number) const { write(kExp, number); }
    int oldLv() const { return read(kOldLv).asInt(); }
    void setOldLv(int number) const { write(kOldLv, number); }
    int newLv() const { return read(kNewLv).asInt(); }
    void setNewLv(int number) const { write(kNewLv, number); }

private:
    static constexpr const char* kExp = "exp";
    static constexpr const char* kOldLv = "oldLv";
    static constexpr const char* kNewLv = "newLv";
};

} // namespace qz
