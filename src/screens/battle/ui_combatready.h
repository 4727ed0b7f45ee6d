#pragma once

#include "consts/egame.h"
#include "interface/widget.h"

#include <map>

namespace qz {

/// The formation before a stage battle: the own heads can be dragged into another order, and the
/// sixth is a card lent by another player. Only the showcase leads here.
class CUiCombatReady : public CWidget {
public:
    explicit CUiCombatReady(const std::string& layout);

    /// Supplies what the screen prepares: the stage, and a current battle of that type.
    static void prepare(CombatType type, int raidId);

    void onVisible(bool visible) override;
    /// Draws the lineup and the stage's first enemies.
    void updateDataImage();
    /// `pick` is a position in the list of reinforcements, from 1; 0 is none.
    void setReinforcement(int pick);

private:
    void drawReinforcement();
    void onHeadEvent(Widget& head, WidgetEvent event, int number);
    void onDrop(int number, engine::Vec2 touch);
    void onHeadTap(int number);
    void onstartCombat();

    std::map<int, Widget*> mHeads;       ///< by number, from 1 to 12
    std::map<int, engine::Vec2> mPlaces; ///< where the layout has each own head
    std::map<int, int> mPlaceOfHead;
    engine::Vec2 mGrip; ///< from the touch to the dragged head
};

} // namespace qz
