#include "core/trap.h"

#include "core/log_sink.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qz {
namespace {

constexpr int kMaxFrames = 24;

struct Trace {
    std::string text;
    int frames = 0;
};

std::function<void(const Failure&)>& trapHandler() {
    static std::function<void(const Failure&)> handler;
    return handler;
}

std::string demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    const std::string full = name ? name.get() : symbol;
    constexpr std::size_t kMaxLength = 100;
    return full.size() > kMaxLength ? full.substr(0, kMaxLength) + "..." : full;
}

int addFrame(void* data, std::uintptr_t, const char* file, int line, const char* function) {
    auto& trace = *static_cast<Trace*>(data);
    if (!file || !function || std::string_view(file).starts_with("/usr/"))
        return 0;
    const std::string_view path = file;
    trace.text +=
        fmt::format("\n\t{}:{}: in {}", path.substr(path.rfind('/') + 1), line, demangle(function));
    return ++trace.frames >= kMaxFrames;
}

void ignoreError(void*, const char*, int) {}

} // namespace

Error::Error(const std::string& message) : std::runtime_error(message), mTrace(stackTrace()) {}

void fail(std::string_view message) {
    throw Error(std::string(message));
}

std::string stackTrace() {
    static backtrace_state* const symbols =
        backtrace_create_state(nullptr, 1, ignoreError, nullptr);
    Trace trace{"stack traceback:"};
    if (symbols)
        backtrace_full(symbols, 1, addFrame, ignoreError, &trace);
    return trace.text;
}

Failure currentFailure() {
    try {
        throw;
    } catch (const Error& error) {
        return {error.what(), error.trace()};
    } catch (const std::exception& error) {
        return {error.what(), stackTrace()};
    } catch (...) {
        return {"unknown error", stackTrace()};
    }
}

void reportFailure(const Failure& failure) noexcept {
    try {
        core::log(core::LogLevel::Error, core::kScriptTag, failure.message + "\n" + failure.trace);
        if (trapHandler())
            trapHandler()(failure);
    } catch (...) {
        std::fprintf(stderr, "could not report the error: %s\n", failure.message.c_str());
    }
}

void setTrapHandler(std::function<void(const Failure&)> handler) {
    trapHandler() = std::move(handler);
}

} // namespace qz
