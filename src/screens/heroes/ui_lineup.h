#pragma once

#include <vector>

#include "engine/animation.h"
#include "interface/widget.h"
#include "rules/lineup.h"

namespace qz {

/// The player's six positions: drag a card to move it, tap it for its detail, tap an empty
/// position to fill it. A change is drawn at once, until the server's lineup arrives.
class CUiLineup : public CWidget {
public:
    explicit CUiLineup(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// Lets go of the held card and shows the lineup of the player record.
    void reset();
    /// The position that was pressed last, which a tap keeps; 0 for none.
    int heldPosition() const { return mCard_id; }

private:
    struct Place {
        Widget& panel;
        /// Where a dragged card drops on it.
        engine::Rect area;
        engine::Animation& hoverGlow;
        engine::Animation& silhouette;
    };

    void drawHeader();
    void selectCard(const Lineup& lineup);
    void showPrediction(const Lineup& predicted, const std::vector<int>& arrivals);
    /// Lights one position, or with 0 none.
    void hover(int position);

    void exchangeCard(Widget& area, WidgetEvent event, int position);
    void onMove(const Widget& area, const ItemView& card);
    void onRelease(const Widget& area);
    void onMoveEnd();
    void letGo();
    void onRecommend();

    Place& place(int position) { return mPlaces.at(position - 1); }
    /// 0 outside all positions.
    int positionAt(engine::Vec2 point) const;

    std::vector<Place> mPlaces;
    /// The copy of a card that follows the finger.
    Widget& mHeroinfor;
    /// The position held, and the one whose glow is lit; 0 for none.
    int mCard_id = 0;
    int mHeroAnimPosId = 0;
    engine::Vec2 mDropPoint;
};

} // namespace qz
