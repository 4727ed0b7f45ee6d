#include "table_rules/outline.h"

#include <sstream>

namespace qz::table_rules {
namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \r") - first + 1);
}

} // namespace

std::string Line::joined() const {
    std::string whole = text;
    for (const Line& child : children)
        whole += " " + child.joined();
    return whole;
}

std::vector<std::string> Line::cells() const {
    std::vector<std::string> found;
    std::istringstream stream(joined() + "|");
    for (std::string cell; std::getline(stream, cell, '|');)
        found.push_back(trimmed(cell));
    return found;
}

std::vector<Line> readOutline(const std::string& fileName, const std::string& source) {
    std::vector<Line> outline;
    std::vector<std::size_t> openIndents;
    std::istringstream stream(source);
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        ++number;
        std::string text = trimmed(raw);
        if (text.empty() || text.front() == '#')
            continue;
        const std::size_t indent = raw.find_first_not_of(' ');
        while (!openIndents.empty() && openIndents.back() >= indent)
            openIndents.pop_back();
        std::vector<Line>* siblings = &outline;
        for (std::size_t depth = 0; depth < openIndents.size(); ++depth)
            siblings = &siblings->back().children;
        siblings->push_back({fileName + ":" + std::to_string(number), std::move(text), {}});
        openIndents.push_back(indent);
    }
    return outline;
}

} // namespace qz::table_rules
