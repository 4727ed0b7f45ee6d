#pragma once

#include "core/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qz {

/// Base of the typed views of the records that server and client exchange. A view owns nothing: it
/// reads and writes a shared table, so it is cheap to copy and its setters are const.
///
/// Any record may be empty, absent or of the wrong shape; its fields then read as 0, false or "".
/// Reading changes nothing, and writing through the view of an absent sub-record creates it:
///
///     player().signInfo().signDay().set(12, true);
///
/// A push may replace a record at any time, so keep its key (a slot index, say), never its view.
/// To add a view, derive from this class in a header of its own; prize.h is a short example.
class RecordView {
public:
    /// A view of no record. Writing through it throws.
    RecordView() = default;
    explicit RecordView(Value record);
    /// The sub-record at `key` of `parent`, which need not exist yet.
    RecordView(const RecordView& parent, Value key);

    bool exists() const;
    explicit operator bool() const { return exists(); }
    bool empty() const;
    /// The number of fields or entries.
    int size() const;
    bool has(const Value& key) const;
    void erase(const Value& key) const;
    void clear() const;

    /// The table behind the view, or nil when the record is absent.
    Value value() const;
    /// The same, created first when it is absent.
    Value ensure() const;

protected:
    Value read(const Value& key) const;
    void write(const Value& key, Value field) const;
    /// The number keys, ascending.
    std::vector<int> numberKeys() const;

private:
    Value mRecord;
    /// Set only for a sub-record that was absent when the view was made.
    std::shared_ptr<const RecordView> mParent;
    Value mKey;
};

/// A table from whole numbers (or enumerators) to numbers, flags or records. It may have gaps.
class MapView : public RecordView {
public:
    using RecordView::RecordView;

    /// Ascending.
    std::vector<int> keys() const { return numberKeys(); }
};

template <class Number>
class BasicNumberMap : public MapView {
public:
    using MapView::MapView;

    /// 0 for a missing entry.
    Number get(const Value& key) const;
    std::optional<Number> find(const Value& key) const;
    void set(const Value& key, Number number) const;
    void add(const Value& key, Number amount) const;
    std::vector<std::pair<int, Number>> entries() const;
    /// The first key whose entry is `number`.
    std::optional<int> keyOf(Number number) const;
};

using NumberMap = BasicNumberMap<int>;
/// For times and sums of money.
using WideNumberMap = BasicNumberMap<std::int64_t>;
extern template class BasicNumberMap<int>;
extern template class BasicNumberMap<std::int64_t>;

class FlagMap : public MapView {
public:
    using MapView::MapView;

    /// False for a missing entry; has() tells that from a stored false.
    bool get(const Value& key) const { return read(key).truthy(); }
    void set(const Value& key, bool flag = true) const { write(key, flag); }
    /// How many entries are true.
    int count() const;
};

template <class View>
class RecordMap : public MapView {
public:
    using MapView::MapView;

    /// For a missing entry the view tests false and reads as empty; writing through it adds one.
    View at(const Value& key) const { return View(*this, key); }
    void set(const Value& key, const View& record) const { write(key, record.ensure()); }

    /// The records with their keys, ascending.
    std::vector<std::pair<int, View>> entries() const {
        std::vector<std::pair<int, View>> found;
        for (const int key : keys())
            if (View record = at(key))
                found.emplace_back(key, std::move(record));
        return found;
    }

    /// The records in the order of their keys.
    std::vector<View> all() const {
        std::vector<View> records;
        for (auto& entry : entries())
            records.push_back(std::move(entry.second));
        return records;
    }

    /// A new empty record after the last one.
    View append() const {
        const View record(Value::table());
        ensure().append(record.value());
        return record;
    }
};

} // namespace qz
