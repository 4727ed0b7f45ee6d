/*
 * Turns the cells of one CSV row into typed values. The numeric readers trim the text, give an
 * empty cell a value of its own and end in refuse when the text does not parse. The group readers
 * build their column names with nth and read through integer, so a malformed cell that they reach
 * throws as well.
 */
#include "settings/cells.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/format.h"
#include "core/strings.h"
#include "settings/table.h"

namespace qz::settings {

std::string nth(std::string_view group, int index) {
    return std::string(group) + std::to_string(index);
}

// Parses as double first, so that a fraction or a value too large for int can be seen and rejected
// before the cast, which would be undefined out of range. Comparing the magnitude also excludes
// the lowest int, -2147483648.
std::optional<int> parseInteger(std::string_view text) {
    const std::optional<double> value = core::parseNumber(core::trim(text));
    if (!value || *value != std::floor(*value) ||
        std::abs(*value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

const std::string& Cells::text(std::string_view column) const {
    return mCsv.getData(mRow, column);
}

bool Cells::flag(std::string_view column) const {
    return mCsv.getBool(mRow, column);
}

int Cells::integer(std::string_view column) const {
    const std::string_view cell = core::trim(text(column));
    if (cell.empty())
        return kEmptyCell;
    const std::optional<int> value = parseInteger(cell);
    if (!value)
        refuse(column, "is not a whole number");
    return *value;
}

double Cells::real(std::string_view column) const {
    return number(column).value_or(kEmptyCell);
}

std::optional<double> Cells::number(std::string_view column) const {
    const std::string_view cell = core::trim(text(column));
    if (cell.empty())
        return std::nullopt;
    const std::optional<double> value = core::parseNumber(cell);
    if (!value)
        refuse(column, "is not a number");
    return value;
}

int Cells::clamped(std::string_view column) const {
    return std::max(0, integer(column));
}

double Cells::seconds(std::string_view column) const {
    return integer(column) / 1000.0;
}

// An empty cell reads as -1 and so ends the run just as 0 does. Cells 5, 7, empty, 9 give 5 and 7.
Numbered<int> Cells::untilGap(std::string_view group, int last) const {
    Numbered<int> values;
    for (int index = 1; index <= last; ++index) {
        const int value = integer(nth(group, index));
        if (value <= 0)
            break;
        values.push_back(value);
    }
    return values;
}

std::vector<int> Cells::listUntilGap(std::string_view group, int last) const {
    const Numbered<int> values = untilGap(group, last);
    return {values.begin(), values.end()};
}

// Skips gaps instead of stopping, and keeps the column number as key so that a partner column can
// be found: 10, empty, 30 gives keys 1 and 3.
std::map<int, int> Cells::positives(std::string_view group, int last) const {
    std::map<int, int> values;
    for (int index = 1; index <= last; ++index) {
        if (const int value = integer(nth(group, index)); value > 0)
            values.emplace(index, value);
    }
    return values;
}

void Cells::refuse(std::string_view column, std::string_view complaint) const {
    throw Refusal(qz::format("%s: row %d, column %s: \"%s\" %s", mCsv.name(),
                             CMetaCsv::sheetRow(mRow), column, text(column), complaint));
}

} // namespace qz::settings
