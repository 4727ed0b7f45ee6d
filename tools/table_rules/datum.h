#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qz::table_rules {

/// A mistake in a rules file.
class RuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What an expression gives: none, a truth value, a number, a text, a list or a record.
/// Lists and records are immutable and shared, so copies are cheap.
class Datum {
public:
    using List = std::vector<Datum>;
    /// Named fields in order. The first one is the record's key.
    using Record = std::vector<std::pair<std::string, Datum>>;

    Datum() = default;
    explicit Datum(bool truth) : mValue(truth) {}
    explicit Datum(double number) : mValue(number) {}
    explicit Datum(std::string text) : mValue(std::move(text)) {}
    explicit Datum(List list);
    explicit Datum(Record record);

    /// Reads a cell of a list: empty is none, a numeral is a number, anything else a text.
    static Datum fromCell(std::string_view cell);

    bool isNumber() const;
    bool isList() const;
    /// False for none, false, 0, the empty text and the empty list.
    bool holds() const;

    double number() const;
    const List& list() const;
    /// The form written into a table. A record reads as its key.
    std::string text() const;

    const Datum& field(std::string_view name) const;
    /// An element of a list, by position from 1 or by key.
    const Datum& at(const Datum& positionOrKey) const;
    /// The position from 1 of an element of a list, 0 when it is not there.
    int find(const Datum& element) const;

    bool operator==(const Datum& other) const;

private:
    using ListPtr = std::shared_ptr<const List>;
    using RecordPtr = std::shared_ptr<const Record>;

    std::variant<std::monostate, bool, double, std::string, ListPtr, RecordPtr> mValue;
};

} // namespace qz::table_rules
