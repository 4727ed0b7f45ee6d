#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The native logger. Game code logs through base/log.h; the layers under it
/// call this directly.
namespace qz::core {

enum class LogLevel { Info, Warning, Error, Must };

inline constexpr std::string_view kScriptTag = "SCRIPT";

void log(LogLevel level, std::string_view tag, std::string_view text);

/// From now on lines also go to rotating files named after `tag` in
/// `directory`.
bool logInit(const std::string& directory, const std::string& tag);
void closeLogFiles();

/// Whether lines are written to the console. Listeners and files get them
/// either way.
void setConsoleLogging(bool enabled);

struct LogLine {
    LogLevel level;
    std::string tag;
    std::string text;
};

/// Receives every log line for as long as it lives.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogLine&)> onLine);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

    void operator()(const LogLine& line) const { mOnLine(line); }

private:
    std::function<void(const LogLine&)> mOnLine;
};

} // namespace qz::core
