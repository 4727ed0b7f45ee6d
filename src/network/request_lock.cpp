#include "network/request_lock.h"

#include "base/import.h"
#include "core/trap.h"

#include <deque>
#include <utility>
#include <vector>

namespace qz {

struct RequestLock::Wait {
    std::function<void()> onFailure;
    bool failed = false;
};

namespace {

using Waits = std::vector<std::weak_ptr<RequestLock::Wait>>;

struct State {
    /// Engaged since the last request went out: the next one is theirs.
    Waits unsent;
    /// Those of the request that the link keeps for a reconnect.
    Waits kept;
    /// Those of each request sent and not yet acknowledged, oldest first.
    std::deque<Waits> unacknowledged;
};
const Module<State> state("network.request_lock");

/// Taken out of the state before any routine runs, since a routine may engage and send anew.
void fail(const Waits& waits) {
    for (const std::weak_ptr<RequestLock::Wait>& entry : waits) {
        const std::shared_ptr<RequestLock::Wait> wait = entry.lock();
        if (!wait || wait->failed)
            continue;
        wait->failed = true;
        if (wait->onFailure)
            trap(wait->onFailure);
    }
}

void append(Waits& to, Waits from) {
    std::erase_if(from, [](const auto& wait) { return wait.expired(); });
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

void RequestLock::engage(std::function<void()> onFailure) {
    mWait = std::make_shared<Wait>(Wait{std::move(onFailure)});
    std::erase_if(state->unsent, [](const auto& wait) { return wait.expired(); });
    state->unsent.push_back(mWait);
}

void RequestLock::release() {
    mWait.reset();
}

bool RequestLock::engaged() const {
    return mWait && !mWait->failed;
}

void RequestLock::failAll() {
    Waits all = std::exchange(state->unsent, {});
    append(all, std::exchange(state->kept, {}));
    // The requests stay counted: their acknowledgements are still to come.
    for (Waits& request : state->unacknowledged)
        append(all, std::exchange(request, {}));
    fail(all);
}

void RequestLock::requestSent() {
    state->unacknowledged.push_back(std::exchange(state->unsent, {}));
}

void RequestLock::requestKept() {
    fail(std::exchange(state->kept, std::exchange(state->unsent, {})));
}

void RequestLock::keptResent() {
    append(state->unsent, std::exchange(state->kept, {}));
}

void RequestLock::keptForgotten() {
    fail(std::exchange(state->kept, {}));
}

void RequestLock::linkClosed() {
    failAll();
    state->unacknowledged.clear();
}

void RequestLock::acknowledged() {
    if (!state->unacknowledged.empty())
        state->unacknowledged.pop_front();
}

void RequestLock::refused() {
    if (!state->unacknowledged.empty())
        fail(std::exchange(state->unacknowledged.front(), {}));
}

} // namespace qz
