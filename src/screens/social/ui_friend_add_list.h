#pragma once

#include "screens/social/player_rows.h"

namespace qz {

/// The players found by name or by shaking the phone.
class CUiFriendAddList : public CPlayerRows {
public:
    explicit CUiFriendAddList(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    /// Shows what was found last, and listens for the next shake.
    void InitFriendAddList();

private:
    void present(const std::vector<PlayerSummaryView>& players);
    bool onRock();
    void onInvite(int index);
    void onFace(int index) override;

    /// The player is away looking at a lineup, and comes back to the same players.
    bool mIsCheckTeam = false;
};

} // namespace qz
