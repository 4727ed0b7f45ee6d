#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

enum class Encoding { Gbk, Utf8 };

/// A parsed CSV table. The first line names the columns; data rows count from
/// 0, and blank lines are skipped. Quoted cells may hold commas, line breaks
/// and doubled quotes. A row or column that the table lacks reads like an empty
/// cell. platform::files::openCsv opens one by asset path.
class CMetaCsv {
public:
    /// Nothing, after an ERROR line that begins with `name`, when the text is not
    /// a table.
    static std::optional<CMetaCsv> parse(std::string_view bytes, Encoding encoding = Encoding::Gbk,
                                         std::string name = "csv");

    /// The number by which messages name a data row: as in a spreadsheet, the header is row 1.
    static int sheetRow(int row) { return row + 2; }

    const std::string& name() const { return mName; }
    int getRowNum() const { return static_cast<int>(mRows.size()); }
    bool hasColumn(std::string_view column) const;

    /// The cell in UTF-8.
    const std::string& getData(int row, std::string_view column) const;
    /// -1 for an empty cell, and (with a warning) for one that holds no such
    /// number.
    int getInt(int row, std::string_view column) const;
    double getFloat(int row, std::string_view column) const;
    /// True for "TRUE", in any case.
    bool getBool(int row, std::string_view column) const;

    /// Releases the parsed data.
    void clear();

private:
    void warnOfBadNumber(int row, std::string_view column) const;

    std::string mName;
    std::map<std::string, std::size_t, std::less<>> mColumns;
    std::vector<std::vector<std::string>> mRows;
};

} // namespace qz
