#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace qz {

/// Dynamic data for the wire, the data store and local storage: nil, a boolean, a number, bytes or
/// a table.
///
/// A table is shared: copying a Value copies the reference (see clone()), which is why its writers
/// are const. Its keys are numbers or texts, kept apart; walks give the numbers in ascending order,
/// then the texts. Reading never fails: a missing key or a wrong type gives nil or the fallback.
class Value {
public:
    enum class Type : std::uint8_t { Nil, Boolean, Number, String, Table };
    using Entry = std::pair<Value, Value>;

    Value();
    Value(std::nullptr_t);
    Value(bool boolean);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> Value(T number)
        : Value(static_cast<double>(number)) {}
    /// Keeps other pointers from turning into booleans.
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    /// Only variables can be assigned to, so `record["lv"] = 1` doesn't compile: use set().
    Value& operator=(const Value&) &;
    Value& operator=(Value&&) & noexcept;
    ~Value();

    /// `Value::table({{"id", 7}, {"name", "x"}})`
    static Value table(std::initializer_list<Entry> entries = {});
    /// A table with the keys 1, 2, 3...
    static Value list(const std::vector<Value>& values = {});

    Type type() const { return mType; }
    bool isNil() const { return mType == Type::Nil; }
    bool isBool() const { return mType == Type::Boolean; }
    bool isNumber() const { return mType == Type::Number; }
    bool isString() const { return mType == Type::String; }
    bool isTable() const { return mType == Type::Table; }

    /// False for nil and false only; 0 and "" are true.
    bool truthy() const;
    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    /// Cut towards zero and clamped to the type's range.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    template <class Enum>
    Enum asEnum(Enum fallback = {}) const {
        return static_cast<Enum>(asInt64(static_cast<std::int64_t>(fallback)));
    }

    Value operator[](const Value& key) const;
    bool has(const Value& key) const;
    /// The number of entries.
    int size() const;
    bool empty() const { return size() == 0; }
    /// How many of the keys 1, 2, 3... follow one another without a gap.
    int length() const;

    /// Snapshots, so the table may change during a walk. Empty unless this is a table.
    std::vector<Entry> entries() const;
    std::vector<Value> keys() const;
    std::vector<Value> values() const;
    /// The values at 1 to length().
    std::vector<Value> sequence() const;

    // Writers throw std::invalid_argument unless this is a table and the key a number or a text.

    /// Setting nil removes the key.
    void set(const Value& key, Value value) const;
    void erase(const Value& key) const;
    void clear() const;
    /// The table at the key, made first if there is none.
    Value child(const Value& key) const;
    void append(Value value) const;
    /// Insert into and remove from the sequence, moving the later values. Positions count from 1.
    void insertAt(int position, Value value) const;
    Value removeAt(int position) const;

    /// A deep copy. Like == and dump(), it throws std::length_error on a table that holds itself.
    Value clone() const;
    /// Equal contents; see sameTable() for identity.
    bool operator==(const Value& other) const;
    bool sameTable(const Value& other) const;
    /// The address of the shared table, or null: a key for sets of visited tables.
    const void* identity() const { return mTable.get(); }

    /// "nil", "true", "12", "0.5", the text itself, or "table".
    std::string toString() const;
    /// One line with the whole contents, such as `{1=7, name="x"}`.
    std::string dump() const;

private:
    struct Table;
    Table& writableTable() const;
    Value clone(int depth) const;
    bool equals(const Value& other, int depth) const;
    std::string dump(int depth) const;

    Type mType = Type::Nil;
    double mNumber = 0;
    std::string mText;
    std::shared_ptr<Table> mTable;
};

/// "nil", "boolean", "number", "string" or "table".
std::string_view typeName(Value::Type type);

} // namespace qz
