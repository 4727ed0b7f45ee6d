#pragma once

#include "core/format.h"
#include "core/log_sink.h"

#include <string_view>

/// The game's log. Formats are printf-style, as for qz::format.
namespace qz::log {

/// Writes one line under the tag "SCRIPT"; an ERROR line is followed by the
/// stack trace.
void write(core::LogLevel level, std::string_view text);

template <class... Args>
void info(std::string_view pattern, const Args&... args) {
    write(core::LogLevel::Info, qz::format(pattern, args...));
}

template <class... Args>
void warn(std::string_view pattern, const Args&... args) {
    write(core::LogLevel::Warning, qz::format(pattern, args...));
}

template <class... Args>
void error(std::string_view pattern, const Args&... args) {
    write(core::LogLevel::Error, qz::format(pattern, args...));
}

template <class... Args>
void must(std::string_view pattern, const Args&... args) {
    write(core::LogLevel::Must, qz::format(pattern, args...));
}

} // namespace qz::log
