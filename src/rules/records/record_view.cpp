/*
 * Gives typed access to nested records whose levels may not exist yet. A view holds either its
 * table or, if that was absent at construction, a copy of the parent view and a key. Reads resolve
 * through that chain and create nothing; writes go through ensure(), which fills in missing levels
 * from the outermost inward.
 */
#include "rules/records/record_view.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace qz {

RecordView::RecordView(Value record) : mRecord(record.isTable() ? std::move(record) : Value()) {}

RecordView::RecordView(const RecordView& parent, Value key) : RecordView(parent.read(key)) {
    if (mRecord.isNil()) {
        // The copy lets this view outlive the one it was made from.
        mParent = std::make_shared<RecordView>(parent);
        mKey = std::move(key);
    }
}

bool RecordView::exists() const {
    return value().isTable();
}

bool RecordView::empty() const {
    return value().empty();
}

int RecordView::size() const {
    return value().size();
}

bool RecordView::has(const Value& key) const {
    return value().has(key);
}

void RecordView::erase(const Value& key) const {
    if (has(key))
        value().erase(key);
}

void RecordView::clear() const {
    if (exists())
        value().clear();
}

Value RecordView::value() const {
    if (!mParent)
        return mRecord;
    // Looked up on each call, so a table that appears under the key later is seen.
    const Value record = mParent->read(mKey);
    return record.isTable() ? record : Value();
}

Value RecordView::ensure() const {
    if (mParent)
        return mParent->ensure().child(mKey);
    // A view without a parent has nowhere to create its table, so the write throws.
    if (mRecord.isNil())
        throw std::logic_error("write through a view of no record");
    return mRecord;
}

Value RecordView::read(const Value& key) const {
    return mParent ? value()[key] : mRecord[key];
}

void RecordView::write(const Value& key, Value field) const {
    ensure().set(key, std::move(field));
}

std::vector<int> RecordView::numberKeys() const {
    std::vector<int> numbers;
    for (const Value& key : value().keys())
        if (key.isNumber() && key.asNumber() == key.asInt())
            numbers.push_back(key.asInt());
    return numbers;
}

template <class Number>
Number BasicNumberMap<Number>::get(const Value& key) const {
    using Limits = std::numeric_limits<Number>;
    // Clamps instead of wrapping: with int, 3000000000 reads as 2147483647.
    return static_cast<Number>(
        std::clamp<std::int64_t>(read(key).asInt64(), Limits::min(), Limits::max()));
}

template <class Number>
std::optional<Number> BasicNumberMap<Number>::find(const Value& key) const {
    return read(key).isNumber() ? std::optional(get(key)) : std::nullopt;
}

template <class Number>
void BasicNumberMap<Number>::set(const Value& key, Number number) const {
    write(key, number);
}

template <class Number>
void BasicNumberMap<Number>::add(const Value& key, Number amount) const {
    // Starts from the stored number, not from get(), so the sum is not clamped to the range of
    // Number.
    write(key, read(key).asNumber() + static_cast<double>(amount));
}

template <class Number>
std::vector<std::pair<int, Number>> BasicNumberMap<Number>::entries() const {
    std::vector<std::pair<int, Number>> found;
    for (const int key : keys())
        if (const std::optional<Number> number = find(key))
            found.emplace_back(key, *number);
    return found;
}

// With duplicates, the first match in the order of keys() wins.
template <class Number>
std::optional<int> BasicNumberMap<Number>::keyOf(Number number) const {
    for (const auto& [key, entry] : entries())
        if (entry == number)
            return key;
    return std::nullopt;
}

// The member templates are defined in this source file, so other sources can link only against the
// types instantiated here.
template class BasicNumberMap<int>;
template class BasicNumberMap<std::int64_t>;

// An entry that is present but false is not counted, so this can be less than size().
int FlagMap::count() const {
    const std::vector<Value> flags = value().values();
    return static_cast<int>(
        std::count_if(flags.begin(), flags.end(), [](const Value& flag) { return flag.truthy(); }));
}

} // namespace qz
