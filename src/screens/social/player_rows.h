#pragma once

#include <initializer_list>

#include "interface/widget.h"
#include "rules/records/social.h"

namespace qz {

/// Draws a player's head and its frame. An index that names no head gives the unknown face, without
/// a frame; returns whether it named one.
bool drawPlayerHead(Widget& head, Widget& outline, int cardId);

/// Asks for a player's lineup, which opens when it arrives.
void askForLineup(int playerId);

/// "在线", or how long ago the player left.
std::string onTimeManage(std::int64_t loginTime, std::int64_t leaveTime);

/// What the three lists under the friends frame share: rows of players, whose heads open lineups.
class CPlayerRows : public CWidget {
protected:
    /// Of the row layout's buttons, only those named are shown.
    CPlayerRows(const std::string& layout, std::initializer_list<std::string_view> buttons);

    /// Keeps copies, so a row acts on the player that it shows even if a push came meanwhile.
    void showPlayers(const std::vector<PlayerSummaryView>& players, bool fromTop);
    const PlayerSummaryView& playerAt(int index) const { return mPlayers.at(index); }

    virtual void drawRow(Widget& row, int index);
    virtual void onFace(int index);

    ListView& mListView;

private:
    std::vector<PlayerSummaryView> mPlayers;
};

} // namespace qz
