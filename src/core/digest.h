#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qz::core {

std::uint32_t crc32(std::string_view bytes);

std::string base64Encode(std::string_view bytes);
/// Nothing when the text is not base64.
std::optional<std::string> base64Decode(std::string_view text);

} // namespace qz::core
