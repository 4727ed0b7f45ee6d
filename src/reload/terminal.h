#pragma once

#include "reload/patch.h"

namespace qz::patch {

/// Hands the lines that are typed on the program's terminal to a Patcher.
class Terminal {
public:
    Terminal();

    /// Runs the commands that have been typed, and waits for none. Call it between frames.
    void poll();

private:
    std::unique_ptr<Patcher> mPatcher; ///< null when the build folder is gone
    std::string mTyped;
};

} // namespace qz::patch
