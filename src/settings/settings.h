// Loads the data tables that the manifest lists. The tables themselves are read through the
// `*_tables.h` headers; docs/data-tables.md says how to add one.
#pragma once

#include <string_view>

namespace qz::settings {

inline constexpr std::string_view kManifestPath = "settings/settings.csv";

/// Loads the tables of `programs`: manifest columns joined by "+" ("CL", "MAIN", "THREAD") or
/// "ALL", in any case. With `reload`, loaded tables are overwritten in place, so that references to
/// their rows see the new data; without it they are replaced. With `check`, the check pass follows.
///
/// False after an ERROR line. A failed load changes no table.
bool init(bool reload, std::string_view programs, bool check = false);

/// Drops every table.
void uninit();

} // namespace qz::settings
