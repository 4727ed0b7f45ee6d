#pragma once

#include "table_rules/scope.h"

namespace qz::table_rules {

/// Defines the constants and functions that every rules file may use (see docs/content.md).
void defineBuiltins(Globals& globals);

} // namespace qz::table_rules
