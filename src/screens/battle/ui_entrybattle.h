#pragma once

#include "engine/sprite.h"
#include "interface/widget.h"
#include "screens/battle/slot_record.h"

namespace qz {

/// The versus intro: both leaders sweep in and out again, and then the playback starts.
class CUiEntryBattle : public CWidget {
public:
    explicit CUiEntryBattle(const std::string& layout);

    /// Runs the intro for a report, in place of any that is running. Left for another screen, it
    /// still runs to its end, which goes on to the battle: nothing else leads out of its state.
    void entrybattle(const BattleReportView& report);
    /// Ends a running intro where it is, without going on to the battle.
    void cancel();
    /// Signed out, the game has no battle to go on to, whichever screen the intro was left for.
    void endSignIn() override;

private:
    struct Flight;

    void drawFaces();
    void showFaces(bool shown);
    void sweep();
    void fly(const ui_combat::SlotRecord& leader, const Flight& flight);
    void startPlayback();

    BattleReportView mReport;
    /// The heroes by position, then the enemies of all waves at 6 + their key.
    ui_combat::SlotRecords mRecords;
    /// Holds the pictures, the flash and their sequences, so that they end together.
    engine::Handle<> mShow;
};

} // namespace qz
