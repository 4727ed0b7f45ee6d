/*
 * Holds every kind of value in one small object: a type tag, mNumber for booleans as well as
 * numbers, mText for text and mTable for the shared table. The tag says Table exactly when mTable
 * is set, so the methods may test either one. Lookups go through Table::find() and writers through
 * writableTable(), with the sequence operations built on set(), erase() and length(). A nil is
 * never stored, so a nil field and a missing one are the same. Recursive walks count their depth,
 * which ends them on a table that holds itself.
 */
#include "core/value.h"

#include "core/saturating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

namespace qz {

// Both maps are ordered, so length() can walk the numbers upwards and equals() can compare two
// tables side by side. The number 1 and the text "1" are separate keys, while 0 and -0 are one.
struct Value::Table {
    std::map<double, Value> numbers;
    std::map<std::string, Value> texts;

    const Value* find(const Value& key) const {
        if (key.isString())
            return findIn(texts, key.mText);
        // NaN must stay out of the map: it is neither less nor greater than any number, so the map
        // would take it as equal to whichever key it met.
        if (key.isNumber() && !std::isnan(key.mNumber))
            return findIn(numbers, key.mNumber);
        return nullptr;
    }

    template <class Map, class Key>
    static const Value* findIn(const Map& map, const Key& key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }
};

namespace {

constexpr int kDeepestNesting = 200;

// Gives the depth one level down, for the step from a table to a value inside it. A value at depth
// 200 is still reached; a step from there throws.
int deeper(int depth) {
    if (depth >= kDeepestNesting)
        throw std::length_error("table is nested too deeply, or holds itself");
    return depth + 1;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool boolean) : mType(Type::Boolean), mNumber(boolean ? 1 : 0) {}
Value::Value(double number) : mType(Type::Number), mNumber(number) {}
// A null pointer becomes nil, since a std::string must not be built from one.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : mType(Type::String), mText(std::move(text)) {}
Value::Value(const Value&) = default;
Value::~Value() = default;

// The source becomes nil because its table pointer is taken away, and a Table without one would
// break the rule the methods rely on.
Value::Value(Value&& other) noexcept
    : mType(std::exchange(other.mType, Type::Nil)), mNumber(other.mNumber),
      mText(std::move(other.mText)), mTable(std::move(other.mTable)) {}

Value& Value::operator=(const Value&) & = default;

Value& Value::operator=(Value&& other) & noexcept {
    if (this != &other) {
        mType = std::exchange(other.mType, Type::Nil);
        mNumber = other.mNumber;
        mText = std::move(other.mText);
        mTable = std::move(other.mTable);
    }
    return *this;
}

Value Value::table(std::initializer_list<Entry> entries) {
    Value result;
    result.mType = Type::Table;
    result.mTable = std::make_shared<Table>();
    // Entries with a nil value are left out, and of entries with the same key the last one wins.
    for (const auto& [key, value] : entries)
        result.set(key, value);
    return result;
}

Value Value::list(const std::vector<Value>& values) {
    Value result = table();
    int position = 0;
    // A nil still uses up its position: 7, nil, 9 gets the keys 1 and 3, so length() is 1.
    for (const Value& value : values)
        result.set(++position, value);
    return result;
}

bool Value::truthy() const {
    // A boolean answers for itself; the fallback decides for the other types, so nil alone among
    // them is false.
    return asBool(!isNil());
}

bool Value::asBool(bool fallback) const {
    return isBool() ? mNumber != 0 : fallback;
}

double Value::asNumber(double fallback) const {
    return isNumber() ? mNumber : fallback;
}

int Value::asInt(int fallback) const {
    return isNumber() ? saturateCast<int>(mNumber, fallback) : fallback;
}

std::int64_t Value::asInt64(std::int64_t fallback) const {
    return isNumber() ? saturateCast<std::int64_t>(mNumber, fallback) : fallback;
}

std::string Value::asString(std::string_view fallback) const {
    return isString() ? mText : std::string(fallback);
}

Value Value::operator[](const Value& key) const {
    const Value* found = mTable ? mTable->find(key) : nullptr;
    return found ? *found : Value();
}

bool Value::has(const Value& key) const {
    return mTable && mTable->find(key);
}

int Value::size() const {
    return mTable ? static_cast<int>(mTable->numbers.size() + mTable->texts.size()) : 0;
}

int Value::length() const {
    if (!mTable)
        return 0;
    int count = 0;
    // Fractions between whole keys are passed over. With the keys 1, 1.5, 2 and 4 the count
    // reaches 2, and 4 ends the walk because it is greater than 3.
    for (auto it = mTable->numbers.find(1); it != mTable->numbers.end(); ++it) {
        if (it->first > count + 1)
            break;
        if (it->first == count + 1)
            ++count;
    }
    return count;
}

std::vector<Value::Entry> Value::entries() const {
    std::vector<Entry> result;
    if (mTable) {
        result.reserve(size());
        result.insert(result.end(), mTable->numbers.begin(), mTable->numbers.end());
        result.insert(result.end(), mTable->texts.begin(), mTable->texts.end());
    }
    return result;
}

std::vector<Value> Value::keys() const {
    std::vector<Value> result;
    // The entries are a snapshot, so moving out of them leaves the table as it was.
    for (Entry& entry : entries())
        result.push_back(std::move(entry.first));
    return result;
}

std::vector<Value> Value::values() const {
    std::vector<Value> result;
    for (Entry& entry : entries())
        result.push_back(std::move(entry.second));
    return result;
}

std::vector<Value> Value::sequence() const {
    std::vector<Value> result;
    for (int position = 1; has(position); ++position)
        result.push_back((*this)[position]);
    return result;
}

Value::Table& Value::writableTable() const {
    if (!mTable)
        throw std::invalid_argument(
            fmt::format("attempt to write into a {} value", typeName(mType)));
    return *mTable;
}

void Value::set(const Value& key, Value value) const {
    if (value.isNil())
        erase(key);
    else if (key.isString())
        writableTable().texts[key.mText] = std::move(value);
    else if (key.isNumber() && !std::isnan(key.mNumber))
        writableTable().numbers[key.mNumber] = std::move(value);
    else
        throw std::invalid_argument(fmt::format("{} is no table key", key.toString()));
}

void Value::erase(const Value& key) const {
    // Fetched first so that erasing from something other than a table throws, even when the key is
    // absent.
    Table& table = writableTable();
    if (key.isString())
        table.texts.erase(key.mText);
    else if (table.find(key))
        table.numbers.erase(key.mNumber);
}

void Value::clear() const {
    // Empties the shared table in place, so all values that refer to it see it empty.
    writableTable() = {};
}

Value Value::child(const Value& key) const {
    // The result shares its table with the stored field, so writing into it changes the parent's
    // contents. A field of another type is replaced.
    Value found = (*this)[key];
    if (!found.isTable()) {
        found = table();
        set(key, found);
    }
    return found;
}

void Value::append(Value value) const {
    set(length() + 1, std::move(value));
}

void Value::insertAt(int position, Value value) const {
    const int last = length();
    position = std::clamp(position, 1, last + 1);
    // Goes from the end downwards, so that each value is copied before its place is overwritten.
    // Inserting x at 2 into a, b, c writes c to 4, b to 3 and then x to 2.
    for (int from = last; from >= position; --from)
        set(from + 1, (*this)[from]);
    set(position, std::move(value));
}

Value Value::removeAt(int position) const {
    const int last = length();
    // This also covers values that are not tables, whose length is 0: they give nil and do not
    // throw.
    if (position < 1 || position > last)
        return {};
    Value removed = (*this)[position];
    // Goes upwards, the reverse of insertAt(): removing 1 from a, b, c writes b to 1 and c to 2,
    // after which the spare 3 is erased.
    for (int to = position; to < last; ++to)
        set(to, (*this)[to + 1]);
    erase(last);
    return removed;
}

Value Value::clone() const {
    return clone(0);
}

Value Value::clone(int depth) const {
    if (!mTable)
        return *this;
    // The assignment below copies only references to inner tables; the loops then replace each
    // with its own clone. An inner table that is referred to twice becomes two separate tables.
    Value copy = table();
    *copy.mTable = *mTable;
    for (auto& [key, value] : copy.mTable->numbers)
        value = value.clone(deeper(depth));
    for (auto& [key, value] : copy.mTable->texts)
        value = value.clone(deeper(depth));
    return copy;
}

bool Value::operator==(const Value& other) const {
    return equals(other, 0);
}

bool Value::equals(const Value& other, int depth) const {
    if (mType != other.mType)
        return false;
    // The identity test saves a walk and lets a table that holds itself equal itself. It also
    // makes a table with a NaN inside equal to itself, though not to its clone.
    if (isNil() || sameTable(other))
        return true;
    if (!isTable())
        return isString() ? mText == other.mText : mNumber == other.mNumber;
    const auto same = [depth](const auto& a, const auto& b) {
        return a.first == b.first && a.second.equals(b.second, deeper(depth));
    };
    return std::ranges::equal(mTable->numbers, other.mTable->numbers, same) &&
           std::ranges::equal(mTable->texts, other.mTable->texts, same);
}

bool Value::sameTable(const Value& other) const {
    return mTable && mTable == other.mTable;
}

std::string Value::toString() const {
    switch (mType) {
    case Type::Boolean:
        return asBool() ? "true" : "false";
    case Type::Number:
        // Fourteen significant digits hide rounding noise, so 0.1 + 0.2 gives "0.3".
        return fmt::format("{:.14g}", mNumber + 0.0); // adding zero turns -0 into 0
    case Type::String:
        return mText;
    default:
        return std::string(typeName(mType));
    }
}

std::string Value::dump() const {
    return dump(0);
}

std::string Value::dump(int depth) const {
    if (!mTable)
        return isString() ? '"' + mText + '"' : toString();
    std::string fields;
    for (const auto& [key, value] : entries())
        fields += (fields.empty() ? "" : ", ") + key.toString() + '=' + value.dump(deeper(depth));
    return '{' + fields + '}';
}

std::string_view typeName(Value::Type type) {
    // Indexed by the enumerator, so the names must stay in the order of Value::Type.
    constexpr std::string_view names[] = {"nil", "boolean", "number", "string", "table"};
    return names[static_cast<int>(type)];
}

} // namespace qz
