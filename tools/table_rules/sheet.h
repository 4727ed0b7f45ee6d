#pragma once

#include <map>
#include <string>
#include <vector>

namespace qz::table_rules {

/// A table under construction. Its columns are those that any row sets, in order of first use.
class Sheet {
public:
    void addRow();
    /// Sets a cell of the newest row; a cell may be set once.
    void set(const std::string& column, std::string text);
    std::string toCsv() const;

private:
    std::vector<std::string> mColumns;
    std::vector<std::map<std::string, std::string>> mRows;
};

} // namespace qz::table_rules
