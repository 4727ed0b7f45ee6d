#pragma once

#include "assets/icon_set.h"
#include "assets/palette.h"

#include <cstdint>

namespace qz::assets {

/// What the expressions of one recipe or template can see. All values are texts.
struct Scope {
    const Palette& palette;
    const IconSet& icons;
    Variables variables = {};
    std::uint32_t randomState = 1;
};

std::string evaluate(std::string_view expression, Scope& scope);
bool isTrue(std::string_view value);
/// Replaces each {expression} in the text.
std::string substitute(std::string_view text, Scope& scope);
/// Calls one of the functions that expressions may use.
std::string callFunction(std::string_view name, const Words& arguments, Scope& scope);

/// Steps a repeatable generator; the result lies in [0, 1).
double nextRandom(std::uint32_t& state);

} // namespace qz::assets
