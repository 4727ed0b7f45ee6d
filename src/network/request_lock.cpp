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
    /// A reply of its own has come, named or a bare failing result.
    bool replied = false;
    /// An acknowledgement was taken as its own before any reply: it may have been another's.
    bool acknowledged = false;
    /// The poor-network box has been shown for it.
    bool overdue = false;
    bool ofEndedGame = false;

    /// Whether it has had no part of its answer yet.
    bool hasNoPart() const { return !replied && !acknowledged; }
    /// Whether a message that goes by position is its own before any that the box was shown for.
    bool takesByPosition() const { return hasNoPart() && !overdue; }
};

/// What a message from the server is to the requests out.
enum class Part {
    /// A message with a name of its own, which a request's name may pair with.
    Reply,
    /// An `OpResult` with a failing result.
    Result,
    /// An `OpResult` `MsgProcess`.
    Acknowledgement,
};

/// So many overdue requests, at most, still take a reply that comes late.
constexpr std::size_t kOverdueKept = 16;

struct State {
    /// Engaged since the last request went out: the next one is theirs.
    Waits unsent;
    /// Those of the request that the link keeps for a reconnect.
    Waits kept;
    /// Each request sent whose answer is not yet whole, oldest first.
    std::deque<Sent> out;
    /// The request whose answer is under way: the one that had the last reply, until an
    /// acknowledgement ends it.
    std::optional<std::uint64_t> answering;
    std::uint64_t sentCount = 0;
    /// Those of the requests no longer out: no message finds them any more, but they still fail
    /// with the link or at the return to the login.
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

bool isAnswering(const Sent& request) {
    return state->answering == request.serial;
}

/// The request out that a message belongs to, if any. The server answers the requests in order,
/// each with its state, its reply if any, and then its acknowledgement. So a reply names its
/// request: the one whose answer is under way if it answers that, else the oldest one that it
/// answers and that has had no reply yet, overdue or taken as acknowledged or not, unless it
/// succeeds while an earlier request of this game that the box was not shown for still waits for
/// any part of its answer: then it is a push of the same name. An acknowledgement ends the answer
/// under way. Only what has no named part goes by position, and only to a request that has had no
/// part of its answer: a lost acknowledgement or one too many then shifts nothing onto a request
/// that has had its reply. One that the box has been shown for comes after those that it has not
/// been shown for, since its own answer may have been lost; it still takes what goes by position
/// when none of them waits.
Sent* belongsTo(Part part, std::string_view reply, bool failing) {
    std::deque<Sent>& out = state->out;
    const auto answering = std::ranges::find_if(out, isAnswering);
    std::function<bool(const Sent&)> mayTake = &Sent::takesByPosition;
    switch (part) {
    case Part::Reply:
        if (answering != out.end() && messagedef::answers(reply, answering->name))
            return &*answering;
        mayTake = [reply](const Sent& request) {
            return !request.replied && messagedef::answers(reply, request.name);
        };
        if (!failing) {
            // Some pushes share a reply's name (another player's world chat line). One that comes
            // while an earlier request still waits for its answer cannot be a reply, since the
            // answers come in order; no push carries a failing result.
            const auto found = std::ranges::find_if(out, mayTake);
            const bool earlierWaits = std::any_of(out.begin(), found, [](const Sent& request) {
                return request.takesByPosition() && !request.ofEndedGame;
            });
            return found == out.end() || earlierWaits ? nullptr : &*found;
        }
        break;
    case Part::Acknowledgement:
        if (answering != out.end())
            return &*answering;
        break;
    case Part::Result:
        break;
    }
    auto found = std::ranges::find_if(out, mayTake);
    // Else it is an answer slower than the box, to the oldest request that the box was shown for.
    if (found == out.end() && part != Part::Reply)
        found = std::ranges::find_if(out, &Sent::hasNoPart);
    return found == out.end() ? nullptr : &*found;
}

/// Drops those that wait for nothing more: taken as acknowledged, and either replied to since or
/// no longer locked.
void settle() {
    std::erase_if(state->out, [](Sent& request) {
        if (!request.acknowledged || isAnswering(request) ||
            (!request.replied && holds(request.waits)))
            return false;
        append(state->abandoned, std::move(request.waits));
        return true;
    });
}

void forget(std::uint64_t serial) {
    if (state->answering == serial)
        state->answering.reset();
    std::erase_if(state->out, [serial](Sent& sent) {
        if (sent.serial != serial)
            return false;
        append(state->abandoned, std::move(sent.waits));
        return true;
    });
}

/// The message is part of the answer to `request`.
void take(Sent& request, Part part) {
    if (part == Part::Acknowledgement) {
        state->answering.reset();
        if (request.replied || !holds(request.waits))
            return forget(request.serial);
        // The reply that its lock waits for may still come, and the acknowledgement may have
        // been another's.
        request.acknowledged = true;
        return;
    }
    request.replied = true;
    state->answering = request.serial;
    // The server answers in order: once a sign-in is answered, what the game before it still had
    // out will never be, and must neither take the new game's messages nor its acknowledgements.
    if (request.name == "Login")
        std::erase_if(state->out, [](const Sent& sent) { return sent.ofEndedGame; });
    settle();
}

/// Whether the message belongs to a request of a game that has ended.
bool arrived(Part part, std::string_view reply, bool failing) {
    Sent* request = belongsTo(part, reply, failing);
    if (!request)
        return false;
    const bool ofEndedGame = request->ofEndedGame;
    const Waits failed = failing ? std::exchange(request->waits, {}) : Waits{};
    take(*request, part);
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
    append(all, std::exchange(state->abandoned, {}));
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
    settle();
    // One taken as acknowledged that has had its reply since has had its whole answer.
    const auto found = std::ranges::find_if(state->out, [](const Sent& request) {
        return !request.overdue && !(request.acknowledged && request.replied);
    });
    return found == state->out.end() ? std::nullopt : std::optional(found->at);
}

void RequestLock::overdue(double sentBy) {
    for (Sent& request : state->out)
        request.overdue = request.overdue || request.at <= sentBy;
    while (std::ranges::count_if(state->out, &Sent::overdue) > std::ptrdiff_t{kOverdueKept})
        forget(std::ranges::find_if(state->out, &Sent::overdue)->serial);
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
