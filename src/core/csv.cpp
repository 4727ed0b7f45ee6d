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

bool endsCell(char byte) {
    return byte == ',' || byte == '\r' || byte == '\n';
}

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

/// False when a quote never closes; `row` then holds the cells before it.
bool takeRow(std::string_view& rest, Row& row) {
    while (true) {
        std::optional<std::string> cell = rest.starts_with('"') ? takeQuoted(rest) : std::string();
        if (!cell)
            return false;
        const auto end =
            static_cast<std::size_t>(std::ranges::find_if(rest, endsCell) - rest.begin());
        cell->append(rest.substr(0, end));
        row.push_back(std::move(*cell));
        const bool more = rest.substr(end).starts_with(',');
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!more)
            return true;
    }
}

/// The index of the first cell that is not GBK, or the row's size.
std::size_t firstBadCell(const Row& row) {
    const auto isGbk = [](const std::string& cell) { return core::gbkToUtf8(cell).has_value(); };
    return static_cast<std::size_t>(std::ranges::find_if_not(row, isGbk) - row.begin());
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
    // Commas, quotes and line ends are never part of a GBK character, so bytes that don't decode
    // can still be cut into cells to find the bad one.
    std::string_view rest = text ? std::string_view(*text) : bytes;
    if (rest.starts_with(kByteOrderMark))
        rest.remove_prefix(kByteOrderMark.size());

    CMetaCsv csv;
    Row header;
    const auto refuseCell = [&](std::size_t index, std::string_view reason) {
        const int row = header.empty() ? 1 : sheetRow(csv.getRowNum());
        const std::string column =
            index < header.size() ? header[index] : std::to_string(index + 1);
        return refuse(name, format("row %d, column %s: %s", row, column, reason));
    };
    while (!rest.empty()) {
        Row row;
        if (!takeRow(rest, row))
            return refuseCell(row.size(), "a quote never closes");
        if (!text && firstBadCell(row) < row.size())
            return refuseCell(firstBadCell(row), "the text is not GBK");
        if (isBlank(row))
            continue;
        if (header.empty())
            header = std::move(row);
        else
            csv.mRows.push_back(std::move(row));
    }
    if (!text)
        return refuse(name, "the text is not GBK");
    for (std::size_t index = 0; index < header.size(); ++index)
        csv.mColumns.emplace(core::trim(header[index]), index);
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
    core::log(core::LogLevel::Warning, "CSV",
              format("%s: row %d, column %s: bad number '%s'", mName, sheetRow(row), column,
                     getData(row, column)));
}

} // namespace qz
