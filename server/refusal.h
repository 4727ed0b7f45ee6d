#pragma once

#include <string_view>
#include <vector>

#include "consts/eopr.h"
#include "core/value.h"

namespace qz::server {

/// Ends a request with an op-result code. Whatever the request changed or sent so far is undone.
struct Refusal {
    eopr::Code code;
    /// The arguments of the code's text.
    std::vector<Value> info;
};

[[noreturn]] void refuse(eopr::Code code, std::vector<Value> info = {});
/// By the name of a row of the table `OpResult`; a name without a row is a programming error.
[[noreturn]] void refuse(std::string_view name, std::vector<Value> info = {});

/// Refuses unless the condition holds.
void expect(bool condition, std::string_view name = "BadRequest", std::vector<Value> info = {});

} // namespace qz::server
