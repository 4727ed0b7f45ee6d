/*
 * Unrolls nested `each` lines into a flat list of recipes. Lines are cut into words first and
 * variables are filled in last, once per round, by passing a Scope down the recursion between
 * addLines() and addLine(). Recipes gather in one vector in the order of the lines and rounds, and
 * an exception abandons the whole expansion.
 */
#include "assets/recipes.h"

#include <algorithm>
#include <span>

namespace qz::assets {

namespace {

/// "a,b,08..10" gives a, b, 08, 09, 10.
Words expandList(const std::string& list) {
    Words items;
    for (const std::string& item : split(list, ',')) {
        const auto dots = item.find("..");
        // An item counts as a range only if a number stands before the dots, so "a..b" and "../x"
        // stay plain items.
        if (dots == std::string::npos || !parseNumber(item.substr(0, dots))) {
            items.push_back(item);
            continue;
        }
        const double last = toNumber(item.substr(dots + 2));
        for (double i = toNumber(item.substr(0, dots)); i <= last; ++i) {
            const std::string digits = toText(i);
            // `dots` is the width of the first number as written: in "08..10" it is 2, so 8
            // becomes "08". In "8..10" it is 1, and the min() keeps the unsigned subtraction for
            // "10" from wrapping.
            items.push_back(std::string(dots - std::min(dots, digits.size()), '0') + digits);
        }
    }
    return items;
}

/// One scope for each round of "each a=1,2 b=x,y".
std::vector<Scope> roundsOf(const Words& head, Scope scope) {
    const Options lists(head, 1);
    std::vector<Scope> rounds;
    for (const auto& [name, list] : lists.values()) {
        const Words items = expandList(substitute(list, scope));
        // Only the first list creates rounds, and the others must match its length. The lists
        // advance together: two lists of two items give two rounds, not four.
        while (name == lists.values().begin()->first && rounds.size() < items.size())
            rounds.push_back(scope);
        if (items.size() != rounds.size())
            throw Error("the lists of 'each' differ in length");
        for (std::size_t i = 0; i < items.size(); ++i)
            rounds[i].variables[name] = items[i];
    }
    // Reached when no list is given, or when a range runs backwards, as "3..1" does.
    if (rounds.empty())
        throw Error("'each' has nothing to repeat over");
    return rounds;
}

std::string resolvePath(std::string path) {
    // Empty parts and parts with a leading dot are refused, which covers "/a", "a//b" and "../a".
    const Words parts = split(path, '/');
    for (const std::string& part : parts)
        if (part.empty() || part.starts_with('.'))
            throw Error("'" + path + "' is not a plain relative path");
    if (parts.size() > 1)
        replaceAll(path, "*", parts[parts.size() - 2]);
    return path;
}

class Expander {
public:
    void addLines(std::span<const Line> lines, const Scope& scope) {
        while (!lines.empty()) {
            const Line& line = lines.front();
            std::size_t end = 1;
            // An `each` line owns the following lines that are indented deeper than itself. With
            // indents 0, 2, 4, 0 `end` reaches 3, and the block is the two lines between.
            while (line.text.starts_with("each ") && end < lines.size() &&
                   lines[end].indent > line.indent)
                ++end;
            const Words words = at(line.place, [&] { return splitWords(line.text); });
            addLine(words, line.place, lines.subspan(1, end - 1), scope);
            lines = lines.subspan(end);
        }
    }

    std::vector<Recipe> takeRecipes() { return std::move(mRecipes); }

private:
    void addLine(const Words& words, const std::string& place, std::span<const Line> block,
                 const Scope& scope) {
        if (words.empty() || words[0] != "each") {
            at(place, [&] { addRecipe(words, place, scope); });
            return;
        }
        const auto colon = std::find(words.begin(), words.end(), ":");
        if (colon == words.end() && block.empty())
            throw Error(place + ": 'each' has no lines under it");
        const Words head(words.begin(), colon);
        // Only roundsOf() runs under this line's place, since the lines of the block bring their
        // own.
        for (const Scope& round : at(place, [&] { return roundsOf(head, scope); })) {
            if (colon == words.end())
                addLines(block, round);
            else
                addLine(Words(colon + 1, words.end()), place, block, round);
        }
    }

    void addRecipe(Words words, const std::string& place, Scope scope) {
        if (words.size() < 2)
            throw Error("expected a path and a template");
        // Filling in after the split keeps a value that contains spaces within one word.
        for (std::string& word : words)
            word = substitute(word, scope);
        mRecipes.push_back({resolvePath(words[0]), Words(words.begin() + 1, words.end()), place});
    }

    std::vector<Recipe> mRecipes;
};

} // namespace

std::vector<Recipe> expandRecipes(const std::vector<Line>& lines, const Scope& scope) {
    Expander expander;
    expander.addLines(lines, scope);
    return expander.takeRecipes();
}

} // namespace qz::assets
