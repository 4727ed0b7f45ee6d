#pragma once

#include "core/value.h"

#include <string>

/// Writes nested tables as readable text.
namespace qz::dumper {

std::string dump(const Value& object);
/// False, after an ERROR line, when the file cannot be created.
bool dump(const Value& object, const std::string& fileName);

} // namespace qz::dumper
