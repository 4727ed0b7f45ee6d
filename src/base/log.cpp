/*
 * Passes text to the core log under one tag, with the current stack trace appended to errors.
 */
#include "base/log.h"

#include "core/trap.h"

namespace qz::log {

void write(core::LogLevel level, std::string_view text) {
    if (level == core::LogLevel::Error)
        core::log(level, core::kScriptTag, std::string(text) + "\n" + stackTrace());
    else
        core::log(level, core::kScriptTag, text);
}

} // namespace qz::log
