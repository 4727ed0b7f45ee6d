#include "network/request_lock.h"

#include "base/frame_clock.h"
#include "base/import.h"
#include "core/trap.h"
#include "network/messagedef.h"

#include <algorithm>
#include <cstdint>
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
    std::uint64_t serial = 0;
    std::string name;
    /// Those of its locks that have not failed yet.
    Waits waits;
    double at = 0;
    /// The names of the replies that it has had, "OpResult" for a bare failing result.
    std::vector<std::string> replies;
    /// The poor-network box has been shown for it.
    bool overdue = false;
    bool ofEndedGame = false;

    bool hadReply() const { return !replies.empty(); }
    bool had(std::string_view reply) const {
        return std::ranges::find(replies, reply) != replies.end();
    }
};

struct State {
    /// Engaged since the last request went out: the next one is theirs.
    Waits unsent;
    /// Those of the request that the link keeps for a reconnect.
    Waits kept;
    /// Each request sent that no acknowledgement has ended yet, oldest first.
    std::deque<Sent> out;
    /// The request that had the last reply or failing result, until an acknowledgement comes.
    std::optional<std::uint64_t> answering;
    std::uint64_t sentCount = 0;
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

/// The oldest request out that `may` take the message, those that the box has not been shown for
/// first.
template <typename Pred>
Sent* oldest(Pred may) {
    for (const bool overdue : {false, true}) {
        const auto found = std::ranges::find_if(state->out, [&](const Sent& request) {
            return request.overdue == overdue && may(request);
        });
        if (found != state->out.end())
            return &*found;
    }
    return nullptr;
}

/// What a message from the server is to the requests out.
enum class Part {
    /// A message with a name of its own, which a request's name may pair with.
    Reply,
    /// An `OpResult` with a failing result.
    Result,
    /// An `OpResult` `MsgProcess`.
    Acknowledgement,
};

/// The request out that a message belongs to, if any: the rule that request_lock.h states.
Sent* belongsTo(Part part, std::string_view reply) {
    switch (part) {
    case Part::Reply:
        return oldest([reply](const Sent& request) {
            return !request.had(reply) && !request.had("OpResult") &&
                   messagedef::answers(reply, request.name);
        });
    case Part::Result:
        return oldest([](const Sent& request) { return !request.hadReply(); });
    case Part::Acknowledgement:
        if (state->answering) {
            const auto found = std::ranges::find(state->out, *state->answering, &Sent::serial);
            if (found != state->out.end())
                return &*found;
        }
        return oldest([](const Sent&) { return true; });
    }
    return nullptr;
}

/// Takes the requests out that `ends` picks out of the list and fails their locks.
template <typename Pred>
void end(Pred ends) {
    Waits failed;
    std::erase_if(state->out, [&](Sent& request) {
        if (!ends(request))
            return false;
        if (state->answering == request.serial)
            state->answering.reset();
        append(failed, std::move(request.waits));
        return true;
    });
    fail(failed);
}

/// Whether the message belongs to a request of a game that has ended.
bool arrived(Part part, std::string_view reply, bool failing) {
    Sent* request = belongsTo(part, reply);
    if (!request)
        return false;
    const bool ofEndedGame = request->ofEndedGame;
    if (part == Part::Acknowledgement) {
        // No more of its answer will come. The server answers in order, so an older request that
        // has had its reply has had its acknowledgement too, and lost it.
        state->answering.reset();
        end([serial = request->serial](const Sent& sent) {
            return sent.serial == serial ||
                   (sent.serial < serial && sent.hadReply() && !sent.overdue);
        });
        return ofEndedGame;
    }
    request->replies.emplace_back(reply);
    state->answering = request->serial;
    const Waits failed = failing ? std::exchange(request->waits, {}) : Waits{};
    // Once a sign-in is answered, what the game before it still had out will never be, and must
    // neither take the new game's messages nor its acknowledgements.
    if (request->name == "Login")
        end([](const Sent& sent) { return sent.ofEndedGame; });
    fail(failed);
    return ofEndedGame;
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
    // The requests stay counted: their answers are still to come.
    for (Sent& request : state->out)
        append(all, std::exchange(request.waits, {}));
    fail(all);
}

void RequestLock::requestSent(std::string_view name) {
    state->out.push_back({.serial = ++state->sentCount,
                          .name = std::string(name),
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
    state->out.clear();
    state->answering.reset();
}

std::optional<double> RequestLock::oldestUnacknowledged() {
    const auto found = std::ranges::find(state->out, false, &Sent::overdue);
    return found == state->out.end() ? std::nullopt : std::optional(found->at);
}

void RequestLock::overdue(double sentBy) {
    for (Sent& request : state->out)
        request.overdue = request.overdue || request.at <= sentBy;
}

void RequestLock::acknowledged() {
    arrived(Part::Acknowledgement, {}, false);
}

bool RequestLock::replied(std::string_view reply) {
    // A bare result that fails nothing is no part of an answer that counts.
    return reply != "OpResult" && arrived(Part::Reply, reply, false);
}

bool RequestLock::refused(std::string_view reply) {
    return arrived(reply == "OpResult" ? Part::Result : Part::Reply, reply, true);
}

void RequestLock::gameEnded() {
    for (Sent& request : state->out)
        request.ofEndedGame = request.ofEndedGame || request.name != "Login";
}

} // namespace qz
