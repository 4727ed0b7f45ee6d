#pragma once

#include <string>

#include "interface/widget.h"
#include "rules/records/lineup_info.h"

namespace qz {

/// Another player's lineup, state "lineup_info". The reply to `QuestPlrAllInfo` opens it.
class CUiCheckLineupInfo : public CWidget {
public:
    explicit CUiCheckLineupInfo(const std::string& layout);

    /// Shows the record `lineup_infor`. `state` tells where closing leads.
    void reset(std::string state);

private:
    void selectCard();
    void exchangeCard(int position);
    void onlineupCloseBox();

    std::string mState;
    /// Stays with the player first shown, even when a later reply replaces the record.
    LineupInfoView mLineupInfo;
};

} // namespace qz
