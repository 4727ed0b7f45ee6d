#pragma once

#include <map>
#include <string>
#include <vector>

/// Expands the rules files of assets/tables/ into data tables and the recipes of their art.
/// docs/content.md describes the notation.
namespace qz::table_rules {

struct RecipeLine {
    std::string place; ///< "file:line" of the rule that gave it
    std::string text;
};

struct Expansion {
    std::map<std::string, std::string> tables; ///< "ItemCard.csv" to its UTF-8 text
    std::vector<RecipeLine> recipes;
};

/// Expands rules files, given as file name to text. They share their top-level names.
/// A mistake throws a std::runtime_error that names the file and line.
Expansion expand(const std::map<std::string, std::string>& files);

} // namespace qz::table_rules
