#pragma once

#include "reload/sources.h"

#include <memory>
#include <string_view>

/// The developers' hot reload (docs/hot-reload.md). Progress and failures go to the console.
namespace qz::patch {

/// Swaps edited functions into the running program. Make it at start-up, while the sources are
/// still what the program was built from. The original code comes back when it is destroyed.
class Patcher {
public:
    /// Ignores the sources that are no part of this program.
    explicit Patcher(const std::vector<Source>& sources = sourcesOfBuild());
    ~Patcher();

    /// Reloads that module, or, when there is none of that name, each one whose file has changed.
    /// False when something was refused, and its old code stays in force.
    bool reload(std::string_view moduleName = {});
    /// Has every script thread run reload(`argument`).
    bool rl(std::string_view argument = {});
    /// Runs a command on every script thread, of which the client has one.
    bool allThreadDo(std::string_view text);

    /// Runs a typed line: `reload`, `rl base.tick_mgr`, `allThreadDo("reload()")`.
    bool execute(std::string_view line);

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace qz::patch
