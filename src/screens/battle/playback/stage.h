#pragma once

#include <span>
#include <vector>

#include "screens/battle/playback/slot.h"
#include "screens/battle/playback/speed_order.h"

namespace qz::ui_combat {

/// The battlefield: the panel with its background, its twelve slots and its counters.
class Stage {
public:
    explicit Stage(engine::Widget& panel);

    engine::Widget& panel() const { return mPanel; }
    engine::Widget& background() const { return mBackground; }
    /// Throws for a number outside 1 to 12.
    Slot& slot(int number);
    /// The six slots of the player, or of the enemy.
    std::span<Slot> side(bool own);
    SpeedOrder& speedOrder() { return mSpeedOrder; }
    SlotRecords records() const;

    /// Stops everything that moves, and takes the halos and markers away.
    void stop();
    /// Also undoes whatever an interrupted playback left behind, and empties the field.
    void reset();

    /// Reads who stands in the slots during a wave, and in which order they act.
    void updateInfo(const BattleReportView& report, int wave);
    /// Shows them, with the wave's background and music. After the first wave the own side stays
    /// as it is.
    void updateImage(const BattleReportView& report, int wave);
    void showRound(int wave, int waveMax, int bout);
    /// Only during the first wave; later it does nothing.
    void setAllCardVisible(bool visible);
    /// At any wave.
    void hideCards();
    void followWithHalos();

private:
    void updateMyInfo(const BattleReportView& report);
    void updateEnemyInfo(const BattleReportView& report, int wave);
    void refreshSpeed(const BattleReportView& report, int wave);

    engine::Widget& mPanel;
    engine::Widget& mBackground;
    Vec2 mBackgroundPosition;
    /// Never resized, so a slot keeps its address.
    std::vector<Slot> mSlots;
    SpeedOrder mSpeedOrder;
    /// The wave whose enemies stand in the slots.
    int mWave = 1;
};

} // namespace qz::ui_combat
