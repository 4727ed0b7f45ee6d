#pragma once

#include <functional>
#include <memory>

namespace qz {

/// Keeps a screen that waits for a reply from staying locked when that reply will never come.
///
/// The screen holds one as a member, engages it when it locks itself and releases it when the
/// reply arrives:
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
/// The routine given to engage() runs, once, when the request fails in any way:
///  - a message with a failing `result` arrives, be it shown as a box, as a toast or not at all
///    (the routine runs before that message's handler);
///  - the link closes or cannot be opened, or the request does not pass its template;
///  - the server has not acknowledged the request after ten seconds;
///  - the player is sent back to the login.
///
/// A refusal doesn't name its request, so it lifts every engaged lock. A request made while the
/// link is down stays locked during the reconnect, since it is sent as soon as that succeeds.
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

    struct Wait;

private:
    std::shared_ptr<Wait> mWait;
};

} // namespace qz
