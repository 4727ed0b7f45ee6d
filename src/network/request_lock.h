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
/// requests in the order they were sent, each with the state that it changed, its reply if it has
/// one, and then its acknowledgement (`OpResult` `MsgProcess`). So a named reply belongs to the
/// request whose answer is under way, if it answers that, or else to the oldest request out that it
/// answers, as the templates pair them (`SC_MakeEquipRet` answers `CS_MakeEquip`, never
/// `EquipForge`), and that has had no reply yet; a reply that does not fail while an earlier
/// request of this game that the box was not shown for has had no part of its answer is a push of
/// the same name (another player's chat line) and belongs to none. An acknowledgement ends the
/// answer under way; a bare `OpResult` with a failing result, or an acknowledgement with no answer
/// under way, belongs to the oldest request that has had no part of its answer. A failing message
/// that belongs to no request fails nothing.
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
/// An acknowledgement may be lost on the way, or come twice. A request that the poor-network box
/// has been shown for before any part of its answer came takes what goes by position only when
/// every request that the box has not been shown for has had part of its answer, for its own answer
/// may be the one lost; its lock holds, and its reply and the acknowledgement after it, however
/// late, still find it. A request taken as acknowledged before any reply of its own, while its lock
/// still holds, keeps the spinner and the box, timed from when it went out, for the acknowledgement
/// may have been another's; its reply still finds it, and the acknowledgement after that reply is
/// its own. A request whose reply and acknowledgement have both come brings no box.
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

    /// When the oldest request whose answer is still awaited went out, on the frame clock; none
    /// when there is none, or the box has been shown for all of them.
    static std::optional<double> oldestUnacknowledged();
    /// The poor-network box is shown: the requests sent at or before `sentBy` are overdue.
    static void overdue(double sentBy);

    // For the network client, which tells the lock of each message from the server. A message
    // of no request, a push, changes nothing.

    /// An acknowledgement has come: it ends the answer of the request that it belongs to.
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
