#include "core/csv.h"

#include "core/format.h"
#include "core/gbk.h"
#include "core/log_sink.h"
#include "core/strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qz {
namespace {

using Row = std::vector<std::string>;

constexpr int kEmptyNumber = -1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Takes a quoted cell off the front of `rest`; nothing when its quote never closes.
std::optional<std::string> takeQuoted(std::string_view& rest) {
    std::string cell;
    while (true) {
        const std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        cell += rest.substr(1, close - 1);
        rest.remove_prefix(close + 1);
        if (!rest.starts_with('"'))
            return core::replaceAll(cell, "\r\n", "\n");
        cell += '"';
    }
}

std::optional<Row> takeRow(std::string_view& rest) {
    Row row;
    while (true) {
        std::optional<std::string> cell = rest.starts_with('"') ? takeQuoted(rest) : std::string();
        if (!cell)
            return std::nullopt;
        const std::size_t end = std::min(rest.find_first_of(",\r\n"), rest.size());
        cell->append(rest.substr(0, end));
        row.push_back(std::move(*cell));
        const bool more = rest.substr(end).starts_with(',');
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!more)
            return row;
    }
}

bool isBlank(const Row& row) {
    return row.size() == 1 && row.front().empty();
}

std::nullopt_t refuse(const std::string& name, std::string_view reason) {
    core::log(core::LogLevel::Error, "CSV", format("%s: %s", name, reason));
    return std::nullopt;
}

} // namespace

std::optional<CMetaCsv> CMetaCsv::parse(std::string_view bytes, Encoding encoding,
                                        std::string name) {
    const auto text = encoding == Encoding::Gbk ? core::gbkToUtf8(bytes) : std::string(bytes);
    if (!text)
        return refuse(name, "the text is not GBK");
    std::string_view rest = *text;
    if (rest.starts_with(kByteOrderMark))
        rest.remove_prefix(kByteOrderMark.size());

    CMetaCsv csv;
    while (!rest.empty()) {
        std::optional<Row> row = takeRow(rest);
        if (!row)
            return refuse(name, format("a quote in data row %d never closes", csv.getRowNum()));
        if (isBlank(*row))
            continue;
        if (!csv.mColumns.empty()) {
            csv.mRows.push_back(std::move(*row));
            continue;
        }
        for (std::size_t index = 0; index < row->size(); ++index)
            csv.mColumns.emplace(core::trim((*row)[index]), index);
    }
    if (csv.mColumns.empty())
        return refuse(name, "no line names the columns");
    csv.mName = std::move(name);
    return csv;
}

bool CMetaCsv::hasColumn(std::string_view column) const {
    return mColumns.contains(column);
}

const std::string& CMetaCsv::getData(int row, std::string_view column) const {
    static const std::string empty;
    const auto found = mColumns.find(column);
    if (found == mColumns.end() || row < 0 || row >= getRowNum())
        return empty;
    const Row& cells = mRows[static_cast<std::size_t>(row)];
    return found->second < cells.size() ? cells[found->second] : empty;
}

int CMetaCsv::getInt(int row, std::string_view column) const {
    const double number = getFloat(row, column);
    if (std::abs(number) <= std::numeric_limits<int>::max())
        return static_cast<int>(number);
    warnOfBadNumber(row, column);
    return kEmptyNumber;
}

double CMetaCsv::getFloat(int row, std::string_view column) const {
    const std::string_view cell = core::trim(getData(row, column));
    if (cell.empty())
        return kEmptyNumber;
    const std::optional<double> number = core::parseNumber(cell);
    if (!number)
        warnOfBadNumber(row, column);
    return number.value_or(kEmptyNumber);
}

bool CMetaCsv::getBool(int row, std::string_view column) const {
    return core::toUpper(core::trim(getData(row, column))) == "TRUE";
}

void CMetaCsv::clear() {
    mColumns.clear();
    mRows.clear();
    mRows.shrink_to_fit();
}

void CMetaCsv::warnOfBadNumber(int row, std::string_view column) const {
    core::log(
        core::LogLevel::Warning, "CSV",
        format("%s: row %d, column %s: bad number '%s'", mName, row, column, getData(row, column)));
}

} // namespace qz
