#include "core/log_sink.h"

#include "core/console.h"
#include "core/gbk.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <memory>
#include <vector>

namespace qz::core {
namespace {

constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr std::size_t kKeptFiles = 3;

std::unique_ptr<spdlog::logger> makeLogger(spdlog::sink_ptr sink, const std::string& pattern) {
    auto logger = std::make_unique<spdlog::logger>("", std::move(sink));
    logger->set_pattern(pattern);
    logger->flush_on(spdlog::level::info);
    return logger;
}

struct Sinks {
    std::unique_ptr<spdlog::logger> console =
        makeLogger(std::make_shared<spdlog::sinks::stderr_sink_mt>(), "%H:%M:%S.%e %v");
    std::unique_ptr<spdlog::logger> files;
    std::vector<const LogListener*> listeners;
    bool consoleEnabled = true;
};

/// Never destroyed, so that the destructors of other statics can still log.
Sinks& sinks() {
    static Sinks* const instance = new Sinks;
    return *instance;
}

std::string_view levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARN";
    case LogLevel::Error:
        return "ERROR";
    default:
        return "MUST";
    }
}

} // namespace

void log(LogLevel level, std::string_view tag, std::string_view text) {
    Sinks& out = sinks();
    const std::string line = fmt::format("{:5} [{}] {}", levelName(level), tag, text);
    if (out.consoleEnabled)
        out.console->log(spdlog::level::info,
                         consoleIsGbk() ? utf8ToGbk(line).value_or(line) : line);
    if (out.files)
        out.files->log(spdlog::level::info, line);
    for (std::size_t index = 0; index < out.listeners.size(); ++index)
        (*out.listeners[index])({level, std::string(tag), std::string(text)});
}

bool logInit(const std::string& directory, const std::string& tag) {
    try {
        sinks().files = makeLogger(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                                       directory + "/" + tag + ".log", kMaxFileBytes, kKeptFiles),
                                   "%Y-%m-%d %H:%M:%S.%e %v");
        return true;
    } catch (const spdlog::spdlog_ex& error) {
        log(LogLevel::Warning, "LOG", error.what());
        return false;
    }
}

void closeLogFiles() {
    sinks().files.reset();
}

void setConsoleLogging(bool enabled) {
    sinks().consoleEnabled = enabled;
}

LogListener::LogListener(std::function<void(const LogLine&)> onLine) : mOnLine(std::move(onLine)) {
    sinks().listeners.push_back(this);
}

LogListener::~LogListener() {
    std::erase(sinks().listeners, this);
}

} // namespace qz::core
