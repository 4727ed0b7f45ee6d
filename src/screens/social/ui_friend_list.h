#pragma once

#include "network/request_lock.h"
#include "screens/social/player_rows.h"

namespace qz {

/// The friends: those online first, and by level.
class CUiFriendList : public CPlayerRows {
public:
    explicit CUiFriendList(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// Redraws in place, after the list has changed.
    void InitFriendList();

private:
    void onFriendManage(bool fromTop);
    void drawRow(Widget& row, int index) override;
    void onOperate(int index);
    void onGive(int index);

    /// The gifts left. It is counted down ahead of the server's replies.
    int mGiveSum = 0;
    RequestLock mGifts;
};

} // namespace qz
