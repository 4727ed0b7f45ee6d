#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qz::core {

/// Nothing when the text is malformed or holds a character that the other
/// encoding lacks.
std::optional<std::string> utf8ToGbk(std::string_view text);
std::optional<std::string> gbkToUtf8(std::string_view text);

} // namespace qz::core
