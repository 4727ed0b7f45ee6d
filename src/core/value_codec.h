#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/value.h"

namespace qz {

inline constexpr int kMaxValueDepth = 32;
inline constexpr std::size_t kMaxEncodedValueBytes = 16 * 1024 * 1024;

/// MessagePack: a table is a map, a whole number an integer, and bytes a str.
/// Throws std::length_error for tables nested deeper than kMaxValueDepth.
std::string encodeValue(const Value& value);

/// Nothing for input that is truncated, too deep, too large, followed by other bytes or has a key
/// that is neither a number nor a text. Arrays are read as tables with the keys 1, 2, 3...
std::optional<Value> decodeValue(std::string_view bytes);

} // namespace qz
