#pragma once

#include "assets/expression.h"

namespace qz::assets {

/// How one file is made: what follows its path on a recipe line, variables filled in.
struct Recipe {
    std::string path;
    Words words;
    std::string place;
};

/// Expands the `each` blocks among the lines of a recipe file.
std::vector<Recipe> expandRecipes(const std::vector<Line>& lines, const Scope& scope);

} // namespace qz::assets
