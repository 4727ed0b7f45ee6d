#pragma once

#include <memory>
#include <optional>

#include "interface/widget.h"
#include "rules/records/battle_report.h"
#include "screens/battle/slot_record.h"

namespace qz {

namespace ui_combat {

/// The report that was played last; absent before the first battle.
BattleReportView getCurrentVideo();
/// The slots as the last playback left them.
SlotRecords getCardGridInfo();

/// Keeps a copy of the campaign progress from before a battle's own update: it decides whether the
/// battle may be skipped, and whether it tells its story. Nil changes nothing.
void saveScene(const Value& scene);
/// Forgets that progress, when another player may sign in.
void resetScene();

/// Whether a battle started by CUiCombat::combat is in progress.
bool getCombated();
void setCombated(bool on);

} // namespace ui_combat

/// The battle screen: plays a report back, and then hands over to combat_mgr::result().
class CUiCombat : public CWidget {
public:
    explicit CUiCombat(const std::string& layout);
    ~CUiCombat() override;

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    void process(double nowTick) override;

    /// Plays a new report. It is ignored while another one plays.
    void combat(const BattleReportView& report);
    /// Plays the last report again.
    void playVideo();
    /// Marks the coming playback as a replay, which may always be skipped.
    void setPlayVideo(bool on) { mIsPlayVideo = on; }
    /// The skip button stays hidden while a tutorial is busy, and follows `on` once it is not.
    void setVisibleSkip(bool on);

    /// The slots as the last playback left them.
    ui_combat::SlotRecords slotRecords() const;

private:
    /// The classes of screens/battle/playback/, wired together.
    struct Playback;

    void beginCombat(const BattleReportView& report);
    void setStage();
    void combatEnd(double delay);
    void stopPlayback();
    void onFault();
    void skipBattle();
    void showSkip();

    std::unique_ptr<Playback> mPlayback;
    bool mIsPlayVideo = false;
    /// A faulty report has stopped the playback, so it may be left whatever the skip rule says.
    bool mStalled = false;
    /// Whether the skip button is to be shown once no tutorial is busy.
    bool mSkipWanted = false;
    /// What the skip button was last set to, so that each frame looks it up only on a change.
    std::optional<bool> mSkipShown;
};

} // namespace qz
