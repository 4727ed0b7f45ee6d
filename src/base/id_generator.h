#pragma once

#include <cstdint>
#include <optional>

namespace qz::id_generator {

/// A counter: each call gives the next number, and a call with a number goes on from that one.
inline auto create(std::int64_t id = 0) {
    return [id](std::optional<std::int64_t> restart = std::nullopt) mutable {
        id = restart.value_or(id);
        return id++;
    };
}

} // namespace qz::id_generator
