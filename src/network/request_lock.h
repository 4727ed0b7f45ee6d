#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace qz {

/// Keeps a screen that waits for a reply from staying locked when that reply will never come.
///
/// The screen holds one as a member, engages it when it locks itself, just before it sends the
/// request, and releases it when the reply arrives:
///
///     void CUiEquipStrengh::onForge() {
///         setButtonsEnabled(false);
///         mRequest.engage([this] { setButtonsEnabled(true); });
///         network_mgr::send("EquipForge", ...);
///     }
///     void CUiEquipStrengh::onEquipStrenghRet(const Value& reply) {
///         mRequest.release();
///         ...
///     }
///
/// A lock belongs to the next request that goes out after it was engaged. The server ends its
/// answer to each request with an acknowledgement (`OpResult` `MsgProcess`), after the state that
/// the request changed and its reply, if it has one; a refusal is that reply with a failing result
/// or a bare `OpResult`. Requests carry no numbers, and a part of an answer may come late, be lost
/// or come twice, so each message is given to one request by this rule:
///  - a named reply goes to the oldest request out that it answers, as the templates pair them
///    (`SC_MakeEquipRet` answers `CS_MakeEquip`, never `EquipForge`), and that has had no reply of
///    that name nor a bare failing `OpResult`;
///  - a bare `OpResult` with a failing result goes to the oldest request out that has had no reply;
///  - an acknowledgement goes to the request that had the last reply or failing result, if no
///    acknowledgement has come since, and otherwise to the oldest request out. It ends that
///    request, and every older request out that has had a reply and that the box has not been
///    shown for, since the server answers in order and their acknowledgements were lost: those
///    requests are no longer out;
///  - in each of these, the requests that the poor-network box has not been shown for come before
///    those that it has been shown for.
/// A message that no request takes, such as a push, belongs to none; one that fails fails nothing.
/// A wrong guess (a doubled acknowledgement, another player's chat line under the name of the
/// player's own reply) may at worst show a text over another screen or free a screen early: no
/// lock outlives the request that an acknowledgement ends.
///
/// The routine given to engage() runs, once, when its own request fails:
///  - a message with a failing `result` arrives for that request, be it shown as a box, as a
///    toast or not at all (the routine runs before that message's handler);
///  - an acknowledgement ends the request while its lock is still engaged, since no more of its
///    answer will come (the routine runs after that message's handler);
///  - the request is replaced, as the one kept for a reconnect, by a later one, or forgotten.
/// Every engaged lock fails when the link closes or cannot be opened, when a request does not pass
/// its template, and when the player is sent back to the login. A request made while the link is
/// down stays locked during the reconnect, since it is sent as soon as that succeeds. A request
/// that no acknowledgement ends, one whose answer is lost, keeps its lock until the screen
/// releases it (when it is left) or one of those comes.
///
/// The spinner and the box wait for the oldest request out that the box has not been shown for.
class RequestLock {
public:
    RequestLock() = default;
    RequestLock(const RequestLock&) = delete;
    RequestLock& operator=(const RequestLock&) = delete;

    /// A screen whose whole lock is `if (mRequest.engaged()) return;` needs no routine. The
    /// routine never runs after this object is gone.
    void engage(std::function<void()> onFailure = {});
    /// Ends the wait without running the routine.
    void release();
    bool engaged() const;

    /// Fails every engaged lock. For the link and the network client.
    static void failAll();

    // For the link.

    /// A request went out: the locks engaged since the one before are its own.
    static void requestSent(std::string_view name = {});
    /// A request was kept to be sent after a reconnect, in place of the one kept before, whose
    /// locks fail.
    static void requestKept();
    /// The kept request is about to be sent again.
    static void keptResent();
    /// The kept request will not be sent: its locks fail.
    static void keptForgotten();
    /// The link closed: every lock fails, and no request is out any more.
    static void linkClosed();

    /// When the oldest request out went out, on the frame clock, of those that the box has not
    /// been shown for; none when there is none.
    static std::optional<double> oldestUnacknowledged();
    /// The poor-network box is shown for the requests sent at or before `sentBy`.
    static void overdue(double sentBy);

    // For the network client, which tells the lock of each message from the server. A message
    // of no request, a push, changes nothing.

    /// An acknowledgement has come: it ends the request that it belongs to.
    static void acknowledged();
    /// A message `reply` has come that carries no failing result; a bare `OpResult` of that kind
    /// belongs to no request. Whether it belongs to a request of a game that has ended.
    static bool replied(std::string_view reply);
    /// A message `reply` with a failing result: the request it belongs to has failed. Whether that
    /// request belongs to a game that has ended.
    static bool refused(std::string_view reply = "OpResult");
    /// The player went back to the login: what is still out, but a sign-in, belongs to a game
    /// that has ended.
    static void gameEnded();

    struct Wait;

private:
    std::shared_ptr<Wait> mWait;
};

} // namespace qz
