#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::core {

/// The pieces between separators, empty ones included. An empty text has none.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The text without leading and trailing ASCII white space.
std::string_view trim(std::string_view text);
std::string toUpper(std::string_view text);

/// The finite decimal number that the whole text spells.
std::optional<double> parseNumber(std::string_view text);

} // namespace qz::core
