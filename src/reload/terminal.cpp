/*
 * Polls standard input without blocking, gathers what arrives in mTyped and passes each finished
 * line to the Patcher; if the Patcher cannot be built, the reason is printed and poll() does
 * nothing.
 */
#include "reload/terminal.h"

#include "core/console.h"

#include <poll.h>
#include <unistd.h>

namespace qz::patch {
namespace {

/// A background job that reads its terminal is stopped.
bool isInBackground() {
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    // tcgetpgrp() gives -1 when the input is no terminal, so piped input still counts as
    // foreground.
    return foreground != -1 && foreground != getpgrp();
}

std::string readWaitingInput() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    if (::poll(&input, 1, 0) != 1 || isInBackground())
        return "";
    char bytes[1024];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    return count > 0 ? std::string(bytes, count) : "";
}

} // namespace

Terminal::Terminal() {
    try {
        mPatcher = std::make_unique<Patcher>();
    } catch (const std::exception& error) {
        core::print(std::string("No hot reload: ") + error.what());
    }
}

void Terminal::poll() {
    if (!mPatcher)
        return;
    mTyped += readWaitingInput();
    // After "ab\ncd" the line "ab" is run, and "cd" stays in mTyped until its newline arrives.
    for (std::size_t end; (end = mTyped.find('\n')) != std::string::npos; mTyped.erase(0, end + 1))
        mPatcher->execute(mTyped.substr(0, end));
}

} // namespace qz::patch
