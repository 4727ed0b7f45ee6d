#pragma once

#include "engine/sprite.h"
#include "interface/widget.h"
#include "screens/battle/slot_record.h"

namespace qz {

/// The versus intro: both leaders sweep in and out again, and then the playback starts.
class CUiEntryBattle : public CWidget {
public:
    explicit CUiEntryBattle(const std::string& layout);

    void leave(const std::string& state, const std::string& next) override;

    /// Runs the intro for a report, in place of any that is running.
    void entrybattle(const BattleReportView& report);

private:
    struct Flight;

    void cancel();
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
