// The word filter. Its keywords, from the table `FilterWord`, are patterns (rules/byte_pattern.h).
#pragma once

#include <string>
#include <string_view>

#include "consts/egame.h"

namespace qz::keyword_mgr {

/// Whether the word is a keyword of the list or, unless `precise`, holds a match of one.
bool isFilterWord(ekeyword what, std::string_view word, bool precise = false);

/// The text with every match replaced by as many asterisks as its keyword has characters.
std::string alterWord(ekeyword what, std::string_view word);

} // namespace qz::keyword_mgr
