#pragma once

#include "interface/controls/scroll_view.h"

#include <map>

namespace qz {

/// A scrolling run of cells of any sizes, which a subclass supplies as they come into view. Cells
/// count from 0: from the bottom of a vertical table (the default), from the left of a horizontal
/// one. A cell's index() is its number. The table loads when it first enters the scene.
class CTableView : public CScrollView {
public:
    using Cell = engine::Widget;

    explicit CTableView(engine::Size size, engine::Owned<> container = {});

    void reloadData();
    /// Null unless the cell is in view.
    Cell* cellAtIndex(int index) const;
    /// A cell that has left the view, for reuse; null when there is none.
    engine::Owned<Cell> dequeueCell();

protected:
    virtual int numberOfCellsInTableView() { return 1; }
    virtual engine::Size tableCellSizeForIndex(int index);
    virtual engine::Owned<Cell> tableCellAtIndex(int index);
    virtual void tableCellTouched(Cell& cell, engine::Vec2 point);
    virtual void tableCellHighlight(Cell& cell);
    virtual void tableCellUnhighlight(Cell& cell);
    virtual void tableCellWillRecycle(Cell& cell);

    void onEnterScene() override;
    void onScrolled() override;
    void onTouch(engine::WidgetEvent event) override;

private:
    bool isVertical() const { return direction() != engine::Direction::Horizontal; }
    /// The cell at a point of the container: -1 before the first, the count after the last.
    int indexAt(engine::Vec2 point) const;
    void recycleOutside(int first, int last);
    void showCell(int index);

    std::vector<float> mEdges; ///< where each cell starts, and where the last one ends
    std::map<int, engine::Handle<Cell>> mShown;
    std::vector<engine::Owned<Cell>> mReusable;
    engine::Handle<Cell> mPressed;
};

} // namespace qz
