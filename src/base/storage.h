#pragma once

#include "core/value.h"

#include <optional>
#include <string>
#include <string_view>

/// The few values that outlive a run. The `password` of the record "account" is
/// kept in the platform's credential store, never in the file.
namespace qz::storage {

/// Names the file, which is opened on first use. Until then, values are kept in memory only.
void setFile(const std::string& path);

/// Nil when the key is absent, or its value is damaged.
Value get(std::string_view key);
bool set(std::string_view key, const Value& value);
void remove(std::string_view key);

/// Reads a switch ("openSound", "openBackMusic", "openShake"): on unless it is
/// stored as false.
bool isOn(std::string_view key);

/// A key's stored text, without the encoding.
std::optional<std::string> getString(std::string_view key);
bool setString(std::string_view key, std::string_view text);

} // namespace qz::storage
