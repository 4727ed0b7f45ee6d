#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "consts/numbered.h"
#include "core/csv.h"

namespace qz::settings {

/// Thrown by a loader that refuses its file and by a check that finds a fault. Its text is logged.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The name of a column in a numbered group: `nth("Raid", 3)` is "Raid3".
std::string nth(std::string_view group, int index);

/// One data row of a table file. A column that the file lacks reads like an empty cell; a cell that
/// should be a number and isn't throws a Refusal that names the file, the row and the column.
class Cells {
public:
    Cells(const CMetaCsv& csv, int row) : mCsv(csv), mRow(row) {}

    const std::string& text(std::string_view column) const;
    bool flag(std::string_view column) const;
    /// -1 for an empty cell.
    int integer(std::string_view column) const;
    double real(std::string_view column) const;
    /// Nothing for an empty cell.
    std::optional<double> number(std::string_view column) const;
    /// 0 for an empty or negative cell.
    int clamped(std::string_view column) const;
    /// A cell of milliseconds, in seconds.
    double seconds(std::string_view column) const;

    template <typename Enum>
    Enum member(std::string_view column) const {
        return static_cast<Enum>(integer(column));
    }

    // The columns 1 to `last` of a group

    /// The values before the first that is not positive.
    Numbered<int> untilGap(std::string_view group, int last) const;
    std::vector<int> listUntilGap(std::string_view group, int last) const;
    /// The positive values, by their index.
    std::map<int, int> positives(std::string_view group, int last) const;

    /// `complaint` reads on from the cell's text: "is not a number".
    [[noreturn]] void refuse(std::string_view column, std::string_view complaint) const;

private:
    const CMetaCsv& mCsv;
    int mRow;
};

/// The whole number, within the range of int, that a text spells.
std::optional<int> parseInteger(std::string_view text);

} // namespace qz::settings
