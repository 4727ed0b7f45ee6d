#pragma once

#include "core/value.h"

#include <string_view>

/// The data store: the client's model of the game, as named records. A record
/// is a shared table, so a field that one reader writes is seen by all. Fetch
/// it each time; a push may replace it.
namespace qz::data_mgr {

/// The value stored under `name`. When there is none, `fallback` is stored
/// first, or a new empty table when that is nil or false.
Value get(std::string_view name, const Value& fallback = {});

/// Replaces the value (nil and false store a new empty table) and returns what
/// is stored.
Value set(std::string_view name, const Value& value = {});

void cleanup(std::string_view name);
void clear();

/// Prints every record to the console.
void dump();

} // namespace qz::data_mgr
