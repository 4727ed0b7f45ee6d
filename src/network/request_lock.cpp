#include "network/request_lock.h"

#include "base/import.h"
#include "core/trap.h"

#include <utility>
#include <vector>

namespace qz {

struct RequestLock::Wait {
    std::function<void()> onFailure;
    bool failed = false;
};

namespace {

struct State {
    std::vector<std::weak_ptr<RequestLock::Wait>> waits;
};
const Module<State> state("network.request_lock");

} // namespace

void RequestLock::engage(std::function<void()> onFailure) {
    mWait = std::make_shared<Wait>(Wait{std::move(onFailure)});
    std::erase_if(state->waits, [](const auto& wait) { return wait.expired(); });
    state->waits.push_back(mWait);
}

void RequestLock::release() {
    mWait.reset();
}

bool RequestLock::engaged() const {
    return mWait && !mWait->failed;
}

void RequestLock::failAll() {
    for (const std::weak_ptr<Wait>& entry : std::exchange(state->waits, {})) {
        const std::shared_ptr<Wait> wait = entry.lock();
        if (!wait)
            continue;
        wait->failed = true;
        if (wait->onFailure)
            trap(wait->onFailure);
    }
}

} // namespace qz
