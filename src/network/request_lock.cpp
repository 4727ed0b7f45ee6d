#include "network/request_lock.h"

#include "base/frame_clock.h"
#include "base/import.h"
#include "core/trap.h"
#include "network/messagedef.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace qz {

struct RequestLock::Wait {
    std::function<void()> onFailure;
    bool failed = false;
};

namespace {

using Waits = std::vector<std::weak_ptr<RequestLock::Wait>>;

struct Sent {
    std::string name;
    /// Those of its locks that have not failed yet.
    Waits waits;
    double at = 0;
    /// It has had its failing reply; the next one is another request's.
    bool refused = false;
    /// A reply of its own has come.
    bool replied = false;
    bool ofEndedGame = false;
};

/// So many overdue requests, at most, still take a failing reply that comes late.
constexpr std::size_t kOverdueKept = 16;

struct State {
    /// Engaged since the last request went out: the next one is theirs.
    Waits unsent;
    /// Those of the request that the link keeps for a reconnect.
    Waits kept;
    /// Each request sent and not yet acknowledged, oldest first.
    std::deque<Sent> unacknowledged;
    /// Those taken as acknowledged before any reply of their own came while a lock of theirs
    /// still held, oldest first: the acknowledgement may have been another's, doubled or early.
    /// They take no answers, but keep the spinner and the box until their locks end.
    std::deque<Sent> unanswered;
    /// Those that the poor-network box has been shown for, oldest first. They take named replies
    /// only.
    std::deque<Sent> overdue;
    /// Those of the requests no longer out, acknowledged or overdue too long: no reply finds them
    /// any more, but they still fail with the link or at the return to the login.
    Waits abandoned;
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

bool holds(const Waits& waits) {
    return std::ranges::any_of(waits, [](const auto& entry) {
        const std::shared_ptr<RequestLock::Wait> wait = entry.lock();
        return wait && !wait->failed;
    });
}

void append(Waits& to, Waits from) {
    std::erase_if(from, [](const auto& wait) { return wait.expired(); });
    to.insert(to.end(), from.begin(), from.end());
}

bool isAnswer(std::string_view reply, const Sent& request) {
    return !request.refused && messagedef::answers(reply, request.name);
}

/// The request not yet acknowledged that a message answers, if any: a bare result the oldest
/// one, a named reply the oldest one that it answers and that has had no failing reply.
Sent* outstanding(std::string_view reply) {
    std::deque<Sent>& out = state->unacknowledged;
    if (reply == "OpResult")
        return out.empty() ? nullptr : &out.front();
    const auto found = std::ranges::find_if(
        out, [reply](const Sent& request) { return isAnswer(reply, request); });
    return found == out.end() ? nullptr : &*found;
}

/// Also an overdue request, which may have been slow rather than lost.
Sent* answeredBy(std::string_view reply) {
    if (Sent* request = outstanding(reply); request || reply == "OpResult")
        return request;
    const auto found = std::ranges::find_if(
        state->overdue, [reply](const Sent& request) { return isAnswer(reply, request); });
    return found == state->overdue.end() ? nullptr : &*found;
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
    for (Sent& request : state->unacknowledged)
        append(all, std::exchange(request.waits, {}));
    for (std::deque<Sent>* requests : {&state->unanswered, &state->overdue})
        for (Sent& request : *requests)
            append(all, std::exchange(request.waits, {}));
    append(all, std::exchange(state->abandoned, {}));
    fail(all);
}

void RequestLock::requestSent(std::string_view name) {
    state->unacknowledged.push_back({.name = std::string(name),
                                     .waits = std::exchange(state->unsent, {}),
                                     .at = main_frame::nowTick()});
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
    state->unanswered.clear();
    state->overdue.clear();
}

std::optional<double> RequestLock::oldestUnacknowledged() {
    std::deque<Sent>& unanswered = state->unanswered;
    std::erase_if(unanswered, [](const Sent& request) { return !holds(request.waits); });
    std::optional<double> oldest;
    if (!unanswered.empty())
        oldest = unanswered.front().at;
    if (!state->unacknowledged.empty())
        oldest = std::min(oldest.value_or(state->unacknowledged.front().at),
                          state->unacknowledged.front().at);
    return oldest;
}

void RequestLock::overdue(double sentBy) {
    for (std::deque<Sent>* out : {&state->unanswered, &state->unacknowledged})
        while (!out->empty() && out->front().at <= sentBy) {
            state->overdue.push_back(std::move(out->front()));
            out->pop_front();
        }
    std::ranges::stable_sort(state->overdue, {}, &Sent::at);
    while (state->overdue.size() > kOverdueKept) {
        append(state->abandoned, std::move(state->overdue.front().waits));
        state->overdue.pop_front();
    }
}

void RequestLock::acknowledged() {
    if (state->unacknowledged.empty())
        return;
    Sent& front = state->unacknowledged.front();
    if (!front.replied && holds(front.waits))
        state->unanswered.push_back(std::move(front));
    else
        append(state->abandoned, std::move(front.waits));
    state->unacknowledged.pop_front();
}

void RequestLock::replied(std::string_view reply) {
    if (reply == "OpResult")
        return;
    Sent* request = outstanding(reply);
    if (!request)
        return;
    request->replied = true;
    // The server answers in order: once a sign-in is answered, what the game before it still had
    // out will never be, and must neither take the new game's messages nor its acknowledgements.
    if (request->name == "Login") {
        for (std::deque<Sent>* requests :
             {&state->unacknowledged, &state->unanswered, &state->overdue})
            std::erase_if(*requests, [](const Sent& sent) { return sent.ofEndedGame; });
    }
}

void RequestLock::refused(std::string_view reply) {
    if (Sent* request = answeredBy(reply)) {
        request->refused = true;
        fail(std::exchange(request->waits, {}));
    }
}

void RequestLock::gameEnded() {
    for (std::deque<Sent>* requests : {&state->unacknowledged, &state->unanswered, &state->overdue})
        for (Sent& request : *requests)
            request.ofEndedGame = request.ofEndedGame || request.name != "Login";
}

bool RequestLock::answersEndedGame(std::string_view reply) {
    const Sent* request = answeredBy(reply);
    return request && request->ofEndedGame;
}

} // namespace qz
