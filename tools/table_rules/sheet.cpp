/*
 * Collects rows as maps from column to text and writes them as CSV. Columns may turn up in any
 * row, so the header and the blank cells are settled only in toCsv(). addRow() must come before
 * set(), which writes to the last row.
 */
#include "table_rules/sheet.h"

#include "table_rules/datum.h"

#include <algorithm>

namespace qz::table_rules {
namespace {

std::string csvCell(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    // Quotes inside the text are doubled: a"b becomes "a""b".
    std::string quoted = "\"";
    for (const char letter : text)
        quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

void appendLine(std::string& csv, const std::vector<std::string>& cells) {
    const char* separator = "";
    for (const std::string& cell : cells)
        csv.append(std::exchange(separator, ",")).append(csvCell(cell));
    csv += '\n';
}

} // namespace

void Sheet::addRow() {
    mRows.emplace_back();
}

void Sheet::set(const std::string& column, std::string text) {
    if (!mRows.back().emplace(column, std::move(text)).second)
        throw RuleError("the column '" + column + "' is set twice");
    if (std::find(mColumns.begin(), mColumns.end(), column) == mColumns.end())
        mColumns.push_back(column);
}

std::string Sheet::toCsv() const {
    std::string csv;
    appendLine(csv, mColumns);
    for (const auto& row : mRows) {
        std::vector<std::string> cells;
        // Every row follows the full column list, with an empty cell where it set nothing.
        for (const std::string& column : mColumns)
            cells.push_back(row.contains(column) ? row.at(column) : "");
        appendLine(csv, cells);
    }
    return csv;
}

} // namespace qz::table_rules
