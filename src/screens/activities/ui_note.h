#pragma once

#include <cstdint>
#include <string>

#include "interface/widget.h"
#include "rules/records/player_parts.h"

namespace qz {

/// The monthly sign-in calendar, shown under the welfare screen's tabs. It marks what it has asked
/// for at once, without waiting for the server.
class CUiNote : public CWidget {
public:
    explicit CUiNote(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// Forgets the month, the player and the marks that it has shown, and builds the grid afresh.
    void clear();

private:
    void InitNote();
    void onUpdataNote();
    void drawBox(int box);
    void drawMendBox();
    int missedDayCount() const;
    /// Makes the marks so far the player's record, and shows them.
    void keepMarks();

    void onNote();
    void onProp(int box);
    void onAddNote();
    void onMendDays(int change);
    void onEnterMend();
    void onTop_up();
    void onCloseMsgBox();

    Widget& mMessageBox;
    engine::Node& mSignButHint;
    /// The make-up signs chosen.
    int mNoteDays = 1;
    /// The day of the month and the player for which the grid was built; the month too, since
    /// the same day of another month needs another grid.
    int mNowDay = 0;
    int mNowMonth = 0;
    std::int64_t mPlayerId = 0;
    int mMonthDays = 0;
    /// The grid cell of the 1st of the month.
    int mFirstCell = 1;
    /// The screen's own copy of the record, taken when it is entered.
    SignInfoView mNoteInfo{Value::table()};
};

} // namespace qz
