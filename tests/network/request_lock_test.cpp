#include "network/request_lock.h"

#include "base/frame_clock.h"
#include "base/import.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qz {
namespace {

// Every order in which the parts of the answers to two and to three requests may arrive, each
// request with a named reply or none, failing or not, its acknowledgement once, lost or twice, and
// the poor-network box shown before its answer or after it. After each message the test checks
// what the player must get:
//  1. when every request has had its acknowledgement, or is one that the box has been shown for
//     and that has had no part of its answer, no spinner and no box show; a request that had its
//     reply before the box and before a later request's acknowledgement counts as acknowledged,
//     since the server answers in order;
//  2. a request that has had its refusal or its acknowledgement no longer locks its screen (a
//     successful reply is its screen's to release), but for one that the box was shown for
//     before any part of its answer: its screen may stay locked until it is left;
//  3. a refusal frees no other screen than that of its request;
//  4. a request that has had no part of its answer gets the box.
// A lost or doubled part can make two orders look alike to the client, which then takes one for
// the other. In those orders, named below, only what holds in every order is asserted: once every
// request has had an acknowledgement no spinner and no box show, no refusal or reply frees two
// screens (an acknowledgement frees two only there), each
// failure routine runs at most once, and no screen is left locked without a box. The three
// requests are all chat lines, whose replies are the hardest to tell apart, and only one of them
// has its acknowledgement lost or doubled or its box before its answer: two requests show each
// pair of those, and with more the orders are too many to play here; a sample of them is played
// at random.

enum class Reply { None, Ok, Refused, Bare };
enum class Ack { Once, Lost, Twice };
enum class Box { Before, After };

struct Kind {
    Reply reply;
    Ack ack;
    Box box;
};

enum class Step { Send, Box, Reply, Ack, Push };

struct Event {
    Step step;
    int request = -1;
};

/// A request whose answer has no part at all has its box before it: there is no after.
std::vector<Kind> allKinds() {
    std::vector<Kind> kinds;
    for (const Reply reply : {Reply::None, Reply::Ok, Reply::Refused, Reply::Bare})
        for (const Ack ack : {Ack::Once, Ack::Lost, Ack::Twice})
            for (const Box box : {Box::Before, Box::After})
                if (reply != Reply::None || ack != Ack::Lost || box == Box::Before)
                    kinds.push_back({reply, ack, box});
    return kinds;
}

std::vector<Step> chainOf(const Kind& kind) {
    std::vector<Step> chain{Step::Send};
    if (kind.box == Box::Before)
        chain.push_back(Step::Box);
    if (kind.reply != Reply::None)
        chain.push_back(Step::Reply);
    for (int copies = kind.ack == Ack::Once    ? 1
                      : kind.ack == Ack::Twice ? 2
                                               : 0;
         copies > 0; --copies)
        chain.push_back(Step::Ack);
    if (kind.box == Box::After)
        chain.push_back(Step::Box);
    return chain;
}

/// The steps that may come next, when each chain has played its first `at` steps: the requests
/// are sent in turn, and their boxes shown in turn (each comes 10 s after its request). A push, if
/// it has not come yet, may come anywhere.
std::vector<Event> nextSteps(const std::vector<std::vector<Step>>& chains,
                             const std::vector<std::size_t>& at, bool pushed) {
    std::vector<Event> next;
    if (!pushed)
        next.push_back({Step::Push});
    const auto boxesLeftBefore = [&](std::size_t request) {
        for (std::size_t earlier = 0; earlier < request; ++earlier)
            for (std::size_t step = at[earlier]; step < chains[earlier].size(); ++step)
                if (chains[earlier][step] == Step::Box)
                    return true;
        return false;
    };
    for (std::size_t request = 0; request < chains.size(); ++request) {
        if (at[request] == chains[request].size())
            continue;
        const Step step = chains[request][at[request]];
        if (step == Step::Send && request > 0 && at[request - 1] == 0)
            continue;
        if (step == Step::Box && boxesLeftBefore(request))
            continue;
        next.push_back({step, static_cast<int>(request)});
    }
    return next;
}

/// Calls `visit` with each order of the chains' steps that nextSteps() allows, with a push
/// somewhere if `withPush`.
void forEachOrder(const std::vector<std::vector<Step>>& chains, bool withPush,
                  const std::function<void(const std::vector<Event>&)>& visit) {
    std::vector<std::size_t> at(chains.size(), 0);
    std::vector<Event> order;
    bool pushed = !withPush;
    std::function<void()> go = [&] {
        const std::vector<Event> next = nextSteps(chains, at, pushed);
        if (next.empty())
            visit(order);
        for (const Event& event : next) {
            const bool push = event.step == Step::Push;
            if (push)
                pushed = true;
            else
                ++at[static_cast<std::size_t>(event.request)];
            order.push_back(event);
            go();
            order.pop_back();
            if (push)
                pushed = false;
            else
                --at[static_cast<std::size_t>(event.request)];
        }
    };
    go();
}

/// One order that nextSteps() allows, each step drawn from those that may come next.
std::vector<Event> randomOrder(const std::vector<std::vector<Step>>& chains, bool withPush,
                               std::mt19937& random) {
    std::vector<std::size_t> at(chains.size(), 0);
    std::vector<Event> order;
    bool pushed = !withPush;
    for (std::vector<Event> next = nextSteps(chains, at, pushed); !next.empty();
         next = nextSteps(chains, at, pushed)) {
        const Event event =
            next[std::uniform_int_distribution<std::size_t>(0, next.size() - 1)(random)];
        if (event.step == Step::Push)
            pushed = true;
        else
            ++at[static_cast<std::size_t>(event.request)];
        order.push_back(event);
    }
    return order;
}

const char* replyTo(std::string_view request) {
    return request == "CS_ChatWorld" ? "SC_ChatRet" : "SC_MakeEquipRet";
}

/// The orders in which the client cannot tell what it is given from another order.
enum class Alike {
    /// A copy of an acknowledgement comes while another request waits for its own: it ends that
    /// one, as though its answer had been that acknowledgement alone.
    DoubledAcknowledgement,
    /// An acknowledgement lost after a reply or a refusal, and the next acknowledgement with no
    /// reply right before it: it ends that request, as though the answer after it had been lost
    /// whole, and its own request keeps its lock and gets the box.
    LostAcknowledgement,
    /// A part of an answer comes before a part of the answer to an earlier request: the parts
    /// that do not name their request go to the earlier one.
    OutOfOrder,
    /// A part of an answer comes after its box, while a later request waits: it goes to the later
    /// one, as though the earlier answer had been lost.
    SlowerThanTheBox,
    /// An answer lost whole, and a later answer before its box, or after the boxes of both: it
    /// looks like the earlier one's answer, and the later one like the one lost.
    LostWhole,
    /// Another player's chat line under the name of the reply that a chat line of the player waits
    /// for: it is taken for that reply.
    Push,
};

const std::map<Alike, const char*> kAlikeNames{
    {Alike::DoubledAcknowledgement, "a doubled acknowledgement"},
    {Alike::LostAcknowledgement, "an acknowledgement lost after a reply"},
    {Alike::OutOfOrder, "answers out of order"},
    {Alike::SlowerThanTheBox, "an answer slower than its box"},
    {Alike::LostWhole, "an answer lost whole, and a later one that the box tells not from it"},
    {Alike::Push, "a push under a reply's name"},
};

std::vector<Alike> alikeIn(const std::vector<std::string>& names, const std::vector<Kind>& kinds,
                           const std::vector<Event>& order) {
    const std::size_t count = kinds.size();
    std::array<bool, 8> alike{};
    std::array<int, 3> acks{};
    std::array<bool, 3> sent{}, replied{}, boxed{}, answered{}, nameless{};
    const auto named = [](const Kind& kind, Step step) {
        return step == Step::Reply && kind.reply != Reply::Bare;
    };
    // The request that had the last reply, until an acknowledgement comes.
    std::optional<std::size_t> lastReplied;
    for (const Event& event : order) {
        const auto i = static_cast<std::size_t>(event.request);
        switch (event.step) {
        case Step::Send:
            sent[i] = true;
            break;
        case Step::Box:
            boxed[i] = true;
            break;
        case Step::Push:
            for (std::size_t j = 0; j < count; ++j)
                if (sent[j] && !replied[j] && acks[j] == 0 && names[j] == "CS_ChatWorld")
                    alike[static_cast<int>(Alike::Push)] = true;
            break;
        case Step::Reply:
        case Step::Ack:
            // A named reply is mistaken only for one of its name; a bare result or an
            // acknowledgement, which name no request, for any.
            for (std::size_t j = i + 1; j < count; ++j)
                if (nameless[j] ||
                    (answered[j] && (!named(kinds[i], event.step) || names[j] == names[i])))
                    alike[static_cast<int>(Alike::OutOfOrder)] = true;
            for (std::size_t j = i + 1; j < count; ++j)
                if (boxed[i] && sent[j] && acks[j] == 0)
                    alike[static_cast<int>(Alike::SlowerThanTheBox)] = true;
            for (std::size_t j = 0; j < i; ++j)
                if (kinds[j].reply == Reply::None && kinds[j].ack == Ack::Lost &&
                    (!boxed[j] || boxed[i]))
                    alike[static_cast<int>(Alike::LostWhole)] = true;
            if (event.step == Step::Ack && lastReplied && *lastReplied != i &&
                kinds[*lastReplied].ack == Ack::Lost)
                alike[static_cast<int>(Alike::LostAcknowledgement)] = true;
            if (event.step == Step::Ack && ++acks[i] == 2)
                for (std::size_t j = 0; j < count; ++j)
                    if (j != i && sent[j] && acks[j] == 0)
                        alike[static_cast<int>(Alike::DoubledAcknowledgement)] = true;
            if (event.step == Step::Reply)
                replied[i] = true;
            if (event.step == Step::Reply)
                lastReplied = i;
            else
                lastReplied.reset();
            answered[i] = true;
            nameless[i] = nameless[i] || !named(kinds[i], event.step);
            break;
        }
    }
    std::vector<Alike> found;
    for (const auto& [kind, name] : kAlikeNames)
        if (alike[static_cast<int>(kind)])
            found.push_back(kind);
    return found;
}

std::string describe(const std::vector<std::string>& names, const std::vector<Kind>& kinds,
                     const std::vector<Event>& order) {
    static const char* const replies[] = {"none", "ok", "refused", "bare refusal"};
    static const char* const acks[] = {"ack", "ack lost", "ack twice"};
    std::string text;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        text += std::to_string(i) + " " + names[i] + ": " +
                replies[static_cast<int>(kinds[i].reply)] + ", " +
                acks[static_cast<int>(kinds[i].ack)] + "; ";
    for (const Event& event : order) {
        static const char* const steps[] = {"send", "box", "reply", "ack", "push"};
        text += steps[static_cast<int>(event.step)];
        if (event.request >= 0)
            text += std::to_string(event.request);
        text += " ";
    }
    return text;
}

class RequestLockOrders : public testing::Test {
protected:
    void TearDown() override { dropModules(); }

    struct Tally {
        std::size_t orders = 0;
        std::map<Alike, std::size_t> alike;
    };

    /// Plays every order for these requests and each choice of their kinds that `takes`; returns
    /// whether every check held.
    bool playAll(const std::vector<std::string>& names, bool withPush, Tally& tally,
                 const std::function<bool(const std::vector<Kind>&)>& takes = {}) {
        const std::vector<Kind> kinds = allKinds();
        std::vector<std::size_t> pick(names.size(), 0);
        bool held = true;
        while (true) {
            std::vector<Kind> chosen;
            std::vector<std::vector<Step>> chains;
            for (const std::size_t index : pick) {
                chosen.push_back(kinds[index]);
                chains.push_back(chainOf(kinds[index]));
            }
            if (!takes || takes(chosen))
                forEachOrder(chains, withPush, [&](const std::vector<Event>& order) {
                    ++tally.orders;
                    if (held && !play(names, chosen, order, tally))
                        held = false;
                });
            std::size_t digit = 0;
            while (digit < pick.size() && ++pick[digit] == kinds.size())
                pick[digit++] = 0;
            if (digit == pick.size())
                return held;
        }
    }

    /// Plays one order. Returns false, with a failure that names it, if a check does not hold.
    bool play(const std::vector<std::string>& names, const std::vector<Kind>& kinds,
              const std::vector<Event>& order, Tally& tally) {
        const std::size_t count = kinds.size();
        RequestLock::linkClosed();
        std::array<RequestLock, 3> locks;
        std::array<int, 3> failures{};
        std::array<double, 3> sentAt{};
        std::array<bool, 3> sent{}, refused{}, boxed{}, late{}, replied{};
        std::array<int, 3> parts{}, acks{};
        std::vector<std::string> broken;

        const auto check = [&](bool holds, const char* point) {
            if (!holds)
                broken.push_back(point);
        };
        const auto shown = [&](std::size_t upTo) {
            const std::optional<double> oldest = RequestLock::oldestUnacknowledged();
            return oldest && *oldest <= sentAt[upTo];
        };
        for (const Event& event : order) {
            const auto i = static_cast<std::size_t>(event.request);
            std::array<bool, 3> engagedBefore{};
            for (std::size_t j = 0; j < count; ++j)
                engagedBefore[j] = locks[j].engaged();
            switch (event.step) {
            case Step::Send:
                main_frame::advanceClock(1);
                locks[i].engage([&failures, i] { ++failures[i]; });
                RequestLock::requestSent(names[i]);
                sentAt[i] = main_frame::nowTick();
                sent[i] = true;
                break;
            case Step::Box:
                check(parts[i] > 0 || boxed[i] || shown(i), "4: its box shows");
                if (shown(i)) {
                    RequestLock::overdue(sentAt[i]);
                    for (std::size_t j = 0; j <= i; ++j) {
                        late[j] = late[j] || (sent[j] && parts[j] == 0);
                        boxed[j] = true;
                    }
                }
                break;
            case Step::Reply:
                ++parts[i];
                replied[i] = true;
                switch (kinds[i].reply) {
                case Reply::Ok:
                    RequestLock::replied(replyTo(names[i]));
                    // Its screen has what it waited for.
                    locks[i].release();
                    break;
                case Reply::Refused:
                    RequestLock::refused(replyTo(names[i]));
                    refused[i] = true;
                    break;
                case Reply::Bare:
                    RequestLock::refused();
                    refused[i] = true;
                    break;
                case Reply::None:
                    break;
                }
                if (refused[i])
                    for (std::size_t j = 0; j < count; ++j)
                        check(j == i || !engagedBefore[j] || locks[j].engaged(),
                              "3: a refusal frees only its own screen");
                break;
            case Step::Ack:
                ++parts[i];
                ++acks[i];
                RequestLock::acknowledged();
                break;
            case Step::Push:
                RequestLock::replied("SC_ChatRet");
                break;
            }
            int freed = 0;
            for (std::size_t j = 0; j < count; ++j)
                freed += engagedBefore[j] && !locks[j].engaged() ? 1 : 0;
            // An acknowledgement ends the older requests that had their replies too, and one of
            // those may have been a guess.
            if (freed > 1 && event.step == Step::Ack)
                check(false, "an acknowledgement frees one screen");
            else if (freed > 1)
                return fail(names, kinds, order, "one message freed two screens");
            bool nothingAwaited = true;
            bool allAcknowledged = true;
            for (std::size_t j = 0; j < count; ++j) {
                // The server answers in order: a request answered before a later one's
                // acknowledgement has had its own, lost or not.
                bool acknowledgedBehind = false;
                for (std::size_t k = j + 1; k < count; ++k)
                    acknowledgedBehind = acknowledgedBehind || acks[k] > 0;
                acknowledgedBehind = acknowledgedBehind && replied[j] && !boxed[j];
                allAcknowledged = allAcknowledged && (!sent[j] || acks[j] > 0);
                nothingAwaited = nothingAwaited && (!sent[j] || acks[j] > 0 || acknowledgedBehind ||
                                                    (boxed[j] && parts[j] == 0));
                check(!(refused[j] || acks[j] > 0) || late[j] || !locks[j].engaged(),
                      "2: an answered request locks nothing");
                if (failures[j] > 1)
                    return fail(names, kinds, order, "a failure routine ran twice");
            }
            if (allAcknowledged && RequestLock::oldestUnacknowledged())
                return fail(names, kinds, order, "every request acknowledged, yet a spinner");
            check(!nothingAwaited || !RequestLock::oldestUnacknowledged(),
                  "1: nothing is awaited, yet a spinner or box");
        }
        // Time passes: the box shows for what is still awaited.
        main_frame::advanceClock(1);
        if (RequestLock::oldestUnacknowledged()) {
            RequestLock::overdue(main_frame::nowTick());
            boxed.fill(true);
        }
        for (std::size_t j = 0; j < count; ++j)
            if (locks[j].engaged() && !boxed[j])
                return fail(names, kinds, order, "a screen is left locked with no box");
        if (broken.empty())
            return true;
        const std::vector<Alike> alike = alikeIn(names, kinds, order);
        if (alike.empty())
            return fail(names, kinds, order, broken.front());
        for (const Alike kind : alike)
            ++tally.alike[kind];
        return true;
    }

    static bool fail(const std::vector<std::string>& names, const std::vector<Kind>& kinds,
                     const std::vector<Event>& order, const std::string& what) {
        ADD_FAILURE() << what << " in " << describe(names, kinds, order);
        return false;
    }

    static void report(const Tally& tally) {
        std::string text = std::to_string(tally.orders) + " orders; a point gave way in";
        for (const auto& [kind, orders] : tally.alike)
            text += std::string(" ") + kAlikeNames.at(kind) + " (" + std::to_string(orders) + ")";
        RecordProperty("orders", text);
        std::printf("%s\n", text.c_str());
    }
};

const std::vector<std::vector<std::string>> kTwoRequests{{"CS_ChatWorld", "CS_ChatWorld"},
                                                         {"CS_ChatWorld", "CS_MakeEquip"},
                                                         {"CS_MakeEquip", "CS_ChatWorld"}};

TEST_F(RequestLockOrders, TwoRequestsOfOneNameOrOfTwo) {
    Tally tally;
    for (const std::vector<std::string>& names : kTwoRequests)
        ASSERT_TRUE(playAll(names, false, tally));
    report(tally);
}

TEST_F(RequestLockOrders, TwoRequestsAndAnotherPlayersChatLineAnywhere) {
    Tally tally;
    for (const std::vector<std::string>& names : kTwoRequests)
        ASSERT_TRUE(playAll(names, true, tally));
    report(tally);
}

/// Three chat lines, the hardest to tell apart, of every kind, but that at most the one at
/// `faultyOne` has its acknowledgement lost or doubled, or its box before its answer: with more,
/// the orders are too many to play here, and the two requests above show each pair of those.
bool onlyFaulty(const std::vector<Kind>& kinds, int faultyOne) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const bool faulty = kinds[i].ack != Ack::Once || kinds[i].box == Box::Before;
        if (faulty != (static_cast<int>(i) == faultyOne))
            return false;
    }
    return true;
}

const std::vector<std::string> kThreeChatLines{"CS_ChatWorld", "CS_ChatWorld", "CS_ChatWorld"};

TEST_F(RequestLockOrders, ThreeRequestsAnsweredInTime) {
    Tally tally;
    ASSERT_TRUE(playAll(kThreeChatLines, false, tally,
                        [](const std::vector<Kind>& kinds) { return onlyFaulty(kinds, -1); }));
    report(tally);
}

TEST_F(RequestLockOrders, ThreeRequestsTheFirstOfWhichIsLostDoubledOrLate) {
    Tally tally;
    ASSERT_TRUE(playAll(kThreeChatLines, false, tally,
                        [](const std::vector<Kind>& kinds) { return onlyFaulty(kinds, 0); }));
    report(tally);
}

TEST_F(RequestLockOrders, ThreeRequestsTheSecondOfWhichIsLostDoubledOrLate) {
    Tally tally;
    ASSERT_TRUE(playAll(kThreeChatLines, false, tally,
                        [](const std::vector<Kind>& kinds) { return onlyFaulty(kinds, 1); }));
    report(tally);
}

TEST_F(RequestLockOrders, ThreeRequestsTheLastOfWhichIsLostDoubledOrLate) {
    Tally tally;
    ASSERT_TRUE(playAll(kThreeChatLines, false, tally,
                        [](const std::vector<Kind>& kinds) { return onlyFaulty(kinds, 2); }));
    report(tally);
}

/// Three requests of any kinds, names and push, in an order drawn at random. The same seed plays
/// the same orders.
TEST_F(RequestLockOrders, ThreeRequestsOfAnyKindsInASampleOfOrders) {
    const std::vector<Kind> kinds = allKinds();
    const std::array<std::string, 2> names{"CS_ChatWorld", "CS_MakeEquip"};
    std::mt19937 random(39);
    const auto draw = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    Tally tally;
    for (int sample = 0; sample < 30'000; ++sample) {
        std::vector<std::string> chosenNames;
        std::vector<Kind> chosen;
        std::vector<std::vector<Step>> chains;
        for (int request = 0; request < 3; ++request) {
            chosenNames.push_back(names[draw(names.size())]);
            chosen.push_back(kinds[draw(kinds.size())]);
            chains.push_back(chainOf(chosen.back()));
        }
        const bool withPush = draw(2) == 1;
        ++tally.orders;
        ASSERT_TRUE(play(chosenNames, chosen, randomOrder(chains, withPush, random), tally));
    }
    report(tally);
}

/// Every order of three requests of every kind and name, with a push anywhere if
/// MOONQUILL_EVERY_ORDER is "push": too many to play in every run (some 27 million for each choice
/// of names without the push), so only when MOONQUILL_EVERY_ORDER is set, in a release build.
TEST_F(RequestLockOrders, ThreeRequestsOfAnyKindsInEveryOrder) {
    if (!std::getenv("MOONQUILL_EVERY_ORDER"))
        GTEST_SKIP() << "set MOONQUILL_EVERY_ORDER to play them";
    const bool withPush = std::string_view(std::getenv("MOONQUILL_EVERY_ORDER")) == "push";
    for (const char* first : {"CS_ChatWorld", "CS_MakeEquip"})
        for (const char* second : {"CS_ChatWorld", "CS_MakeEquip"})
            for (const char* third : {"CS_ChatWorld", "CS_MakeEquip"}) {
                Tally tally;
                ASSERT_TRUE(playAll({first, second, third}, withPush, tally));
                std::printf("%s %s %s: ", first, second, third);
                report(tally);
            }
}

} // namespace
} // namespace qz
