/*
 * Implements the value type of the rules language, a variant with strict accessors that throw a
 * RuleError on the wrong kind. `text` is the common ground: equality, look-up by key and error
 * messages all fall back on it. Since a list has no text, using one there throws as well.
 */
#include "table_rules/datum.h"

#include "core/strings.h"

#include <cmath>

namespace qz::table_rules {
namespace {

/// Three decimals at most, and no trailing zeros.
std::string numeral(double number) {
    // Adding 0.0 turns a negative zero into 0, so -0.0004 reads "0" and not "-0". The six decimals
    // of to_string are then cut: "2.500000" becomes "2.5" and "3.000000" becomes "3".
    std::string text = std::to_string(std::round(number * 1000) / 1000 + 0.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

Datum::Datum(List list) : mValue(std::make_shared<const List>(std::move(list))) {}

Datum::Datum(Record record) : mValue(std::make_shared<const Record>(std::move(record))) {}

Datum Datum::fromCell(std::string_view cell) {
    if (cell.empty())
        return {};
    if (const auto number = core::parseNumber(cell))
        return Datum(*number);
    return Datum(std::string(cell));
}

bool Datum::isNumber() const {
    return std::holds_alternative<double>(mValue);
}

bool Datum::isList() const {
    return std::holds_alternative<ListPtr>(mValue);
}

// Numbers and lists are tested before the text: 0 reads as "0", which is not empty, and a list
// would throw.
bool Datum::holds() const {
    if (const auto* truth = std::get_if<bool>(&mValue))
        return *truth;
    if (isNumber())
        return number() != 0;
    return isList() ? !list().empty() : !text().empty();
}

double Datum::number() const {
    if (!isNumber())
        throw RuleError("'" + text() + "' is not a number");
    return std::get<double>(mValue);
}

const Datum::List& Datum::list() const {
    if (!isList())
        throw RuleError("'" + text() + "' is not a list");
    return *std::get<ListPtr>(mValue);
}

std::string Datum::text() const {
    if (const auto* text = std::get_if<std::string>(&mValue))
        return *text;
    if (const auto* truth = std::get_if<bool>(&mValue))
        return *truth ? "TRUE" : "FALSE";
    // Requires a record with at least one field.
    if (const auto* record = std::get_if<RecordPtr>(&mValue))
        return (*record)->front().second.text();
    if (isList())
        throw RuleError("a list stands where a single value is needed");
    return isNumber() ? numeral(number()) : "";
}

const Datum& Datum::field(std::string_view name) const {
    if (const auto* record = std::get_if<RecordPtr>(&mValue)) {
        for (const auto& [fieldName, value] : **record) {
            if (fieldName == name)
                return value;
        }
    }
    throw RuleError("'" + text() + "' has no field '" + std::string(name) + "'");
}

// A number is always a position, anything else a key, so the text "2" is searched for. A missing
// key gives 0, which the range check refuses along with fractions such as 2.5.
const Datum& Datum::at(const Datum& positionOrKey) const {
    const double position = positionOrKey.isNumber() ? positionOrKey.number() : find(positionOrKey);
    if (position < 1 || position > static_cast<double>(list().size()) ||
        position != std::floor(position))
        throw RuleError("the list has no entry '" + positionOrKey.text() + "'");
    return list()[static_cast<std::size_t>(position) - 1];
}

int Datum::find(const Datum& element) const {
    int position = 0;
    for (const Datum& candidate : list()) {
        ++position;
        if (candidate == element)
            return position;
    }
    return 0;
}

// Two numbers compare exactly, though 0.0001 and 0 both read "0". Other pairs compare as written:
// true equals "TRUE", and a record equals its key.
bool Datum::operator==(const Datum& other) const {
    if (isNumber() && other.isNumber())
        return number() == other.number();
    return text() == other.text();
}

} // namespace qz::table_rules
