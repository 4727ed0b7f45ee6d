#pragma once

#include "core/log_sink.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace qz::test {

/// Collects the log lines that are written while it lives.
class LogCapture {
public:
    const std::vector<core::LogLine>& lines() const { return mLines; }

    /// How many lines of the level hold the text.
    int count(core::LogLevel level, std::string_view text = {}) const {
        return static_cast<int>(std::count_if(mLines.begin(), mLines.end(), [&](const auto& line) {
            return line.level == level && line.text.find(text) != std::string::npos;
        }));
    }
    int errors(std::string_view text = {}) const { return count(core::LogLevel::Error, text); }
    int warnings(std::string_view text = {}) const { return count(core::LogLevel::Warning, text); }

    void clear() { mLines.clear(); }

private:
    std::vector<core::LogLine> mLines;
    core::LogListener mListener{[this](const core::LogLine& line) { mLines.push_back(line); }};
};

} // namespace qz::test
