/*
 * Turns indented text into a tree of lines, and flattens a line with all its descendants back into
 * one text. cells() splits that flattened text, so a table entry may run on over deeper lines.
 */
#include "table_rules/outline.h"

#include "core/strings.h"

namespace qz::table_rules {

std::string Line::joined() const {
    std::string whole = text;
    for (const Line& child : children)
        whole += " " + child.joined();
    return whole;
}

std::vector<std::string> Line::cells() const {
    std::vector<std::string> found;
    for (const std::string& cell : core::split(joined(), "|"))
        found.emplace_back(core::trim(cell));
    return found;
}

std::vector<Line> readOutline(const std::string& fileName, const std::string& source) {
    std::vector<Line> outline;
    std::vector<std::size_t> openIndents;
    int number = 0;
    for (const std::string& raw : core::split(source, "\n")) {
        ++number;
        std::string text(core::trim(raw));
        if (text.empty() || text.front() == '#')
            continue;
        const std::size_t indent = raw.find_first_not_of(' ');
        // Closes the lines indented as far as this one or further, which leaves the indents of its
        // ancestors: after 0, 2 and 4, an indent of 2 leaves 0.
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
