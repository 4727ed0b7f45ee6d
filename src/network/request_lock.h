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
/// A lock belongs to the next request that goes out after it was engaged. The server answers the
/// requests in the order they were sent and ends each answer with its acknowledgement (`OpResult`
/// `MsgProcess`). A named reply with a failing `result` is the failure of the oldest request out
/// that it answers, as the templates pair them (`SC_MakeEquipRet` answers `CS_MakeEquip`, never
/// `EquipForge`); a bare `OpResult` with one is the failure of the oldest request not yet
/// acknowledged. A failing reply whose request is not out fails nothing.
///
/// The routine given to engage() runs, once, when its own request fails:
///  - a message with a failing `result` arrives for that request, be it shown as a box, as a
///    toast or not at all (the routine runs before that message's handler);
///  - the request is replaced, as the one kept for a reconnect, by a later one, or forgotten.
/// Every engaged lock fails when the link closes or cannot be opened, when a request does not pass
/// its template, and when the player is sent back to the login. A lock whose request has been
/// acknowledged stays engaged until the screen releases it or one of those comes. A request made
/// while the link is down stays locked during the reconnect, since it is sent as soon as that
/// succeeds.
///
/// An acknowledgement lost on the way, or one too many, would shift every later bare refusal onto
/// the wrong request. So a request that the poor-network box has been shown for is overdue: it
/// takes no more answers by position, and the requests after it take them again. Its lock holds,
/// and a failing named reply that comes late still finds it. A request acknowledged before any
/// reply of its own came, while its lock still holds, keeps the spinner and the box, timed from
/// when it went out, for the acknowledgement may have been another's; at the box it is overdue.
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

    /// When the oldest request not yet acknowledged went out, on the frame clock; none when every
    /// request has been.
    static std::optional<double> oldestUnacknowledged();
    /// The poor-network box is shown: the requests sent at or before `sentBy` are overdue.
    static void overdue(double sentBy);

    // For the network client.

    /// The acknowledgement of the oldest request not yet acknowledged.
    static void acknowledged();
    /// A message `reply` has come: the oldest request out that it answers has had a reply.
    static void replied(std::string_view reply);
    /// A message `reply` with a failing result: the request it answers has failed.
    static void refused(std::string_view reply = "OpResult");
    /// The player went back to the login: what is still out, but a sign-in, belongs to a game
    /// that has ended.
    static void gameEnded();
    /// Whether the message `reply` answers a request of a game that has ended.
    static bool answersEndedGame(std::string_view reply);

    struct Wait;

private:
    std::shared_ptr<Wait> mWait;
};

} // namespace qz
