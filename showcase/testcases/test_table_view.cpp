/*
 * Shows a horizontal table of numbered icons and prints the callbacks it receives. The table asks
 * for the count, the sizes and the cells through the overrides, and a cell that is no longer
 * needed is reused with a new number.
 */
#include "core/console.h"
#include "core/format.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "interface/controls/table_view.h"
#include "showcase/testcases/cases.h"

namespace qz::showcase::test_table_view {

using namespace engine;

namespace {

constexpr int kCells = 20;
constexpr Size kCellSize{60, 60};
// Marks the label in a cell, so that a reused cell's label can be found again.
constexpr int kLabelTag = 123;

void trace(std::string_view callback, const Widget& cell) {
    core::print(format("%s\t%d", callback, cell.index()));
}

class CTestView : public CTableView {
public:
    // The view is 256 wide, so it shows four whole cells of 60 and 16 of a fifth at rest, out of
    // 1200 in all.
    CTestView() : CTableView({256, 60}) {
        setName("table");
        setDirection(Direction::Horizontal);
        setPosition(20, 450);
        // Has to be called from this constructor and not the base's, where virtual calls would not
        // yet reach the overrides below.
        reloadData();
    }

private:
    int numberOfCellsInTableView() override { return kCells; }
    Size tableCellSizeForIndex(int) override { return kCellSize; }

    Owned<Cell> tableCellAtIndex(int index) override {
        // Empty while there is no cell to reuse, and then a new one is made.
        Owned<Cell> cell = dequeueCell();
        if (!cell)
            cell = newCell();
        // Set for new and reused cells alike, as a reused one still shows its former number. The
        // cast relies on newCell() giving this tag to a Label.
        static_cast<Label*>(cell->childByTag(kLabelTag))->setText(std::to_string(index));
        return cell;
    }

    // Makes a cell without a number; tableCellAtIndex() writes that.
    static Owned<Cell> newCell() {
        Owned<Cell> cell = make<Cell>();
        cell->add<Sprite>("scripts/showcase/images/icon.png").setAnchor(kAnchorBottomLeft);
        auto& label = cell->add<Label>("", TextStyle{.size = 20, .outline = 2});
        label.setAnchor(kAnchorBottomLeft);
        label.setTag(kLabelTag);
        return cell;
    }

    void scrollViewDidScroll() override {
        core::print(format("scrollViewDidScroll\t%d", offset().x));
    }
    void scrollViewDidZoom() override {
        core::print(format("scrollViewDidZoom\t%g", container().scale()));
    }
    void tableCellTouched(Cell& cell, Vec2 point) override {
        core::print(format("tableCellTouched\t%d\t%d\t%d", cell.index(), point.x, point.y));
    }
    void tableCellHighlight(Cell& cell) override { trace("tableCellHighlight", cell); }
    void tableCellUnhighlight(Cell& cell) override { trace("tableCellUnhighlight", cell); }
    void tableCellWillRecycle(Cell& cell) override { trace("tableCellWillRecycle", cell); }
};

} // namespace

CaseScene test() {
    Owned<> scene = make<Node>();
    scene->add<CTestView>();
    return {std::move(scene)};
}

} // namespace qz::showcase::test_table_view
