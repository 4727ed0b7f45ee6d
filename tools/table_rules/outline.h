#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qz::table_rules {

/// A line of a rules file with the lines that are indented under it.
struct Line {
    std::string place; ///< "file:line", for messages
    std::string text;
    std::vector<Line> children;

    /// The line with its children as its continuation.
    std::string joined() const;
    /// The trimmed cells between the line's bars.
    std::vector<std::string> cells() const;
};

/// Nests the lines of a file by their indentation, leaving out blank lines and # comments.
std::vector<Line> readOutline(const std::string& fileName, const std::string& source);

} // namespace qz::table_rules
