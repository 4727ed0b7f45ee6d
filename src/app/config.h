#pragma once

#include <string_view>

namespace qz::config {

inline constexpr std::string_view mode = "UnitTest";

/// Whether the frame statistics are shown.
inline constexpr bool fps = false;

/// The game server, unless the command line names another.
inline constexpr struct {
    struct {
        std::string_view ip = "127.0.0.1";
        int port = 9627;
    } net;
} GS;

} // namespace qz::config
