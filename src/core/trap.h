#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qz {

/// An exception that remembers where it was thrown, so that the trap can log
/// that call chain.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    const std::string& trace() const { return mTrace; }

private:
    std::string mTrace;
};

/// Throws an Error: for programmer errors, such as a control or a state that
/// does not exist.
[[noreturn]] void fail(std::string_view message);

inline void require(bool condition, std::string_view message) {
    if (!condition)
        fail(message);
}

/// The calls that led here, innermost first, one line for each.
std::string stackTrace();

struct Failure {
    std::string message;
    std::string trace;
};

/// Describes the exception being handled. Call it only inside a catch block.
Failure currentFailure();

/// Logs the failure at ERROR and hands it to the trap's handler.
void reportFailure(const Failure& failure) noexcept;

/// The error trap. Every callback boundary runs its callback through it: an
/// exception abandons that callback only, and is reported. Returns whether the
/// callback ran to its end.
template <class Callback>
bool trap(Callback&& callback) noexcept {
    try {
        callback();
        return true;
    } catch (...) {
        reportFailure(currentFailure());
        return false;
    }
}

/// What happens after a trapped error has been logged (the client shows a
/// native box).
void setTrapHandler(std::function<void(const Failure&)> handler);

} // namespace qz
