/*
 * Keeps cells only for the part of the table in view. reloadData turns the cell sizes into a list
 * of edges; onScrolled looks up the first and last visible index there, recycles shown cells
 * outside that range and asks the subclass for the missing ones. Cells that leave go to a pool,
 * from which tableCellAtIndex can take them through dequeueCell. onTouch uses the same edges to
 * find the pressed cell.
 */
#include "interface/controls/table_view.h"

#include <algorithm>

#include "core/trap.h"

namespace qz {

using engine::Vec2;
using engine::WidgetEvent;

namespace {

constexpr engine::Size kDefaultCellSize{32, 32};

} // namespace

CTableView::CTableView(engine::Size size, engine::Owned<> container)
    : CScrollView(size, std::move(container)) {
    setDirection(engine::Direction::Vertical);
}

engine::Size CTableView::tableCellSizeForIndex(int) {
    return kDefaultCellSize;
}

engine::Owned<CTableView::Cell> CTableView::tableCellAtIndex(int) {
    return {};
}

void CTableView::tableCellTouched(Cell&, Vec2) {}

void CTableView::tableCellHighlight(Cell&) {}

void CTableView::tableCellUnhighlight(Cell&) {}

void CTableView::tableCellWillRecycle(Cell&) {}

void CTableView::reloadData() {
    // No index lies between 0 and -1, so this takes down all shown cells before their edges
    // change.
    recycleOutside(0, -1);
    mEdges = {0};
    for (int index = 0, count = numberOfCellsInTableView(); index < count; ++index) {
        const engine::Size cell = tableCellSizeForIndex(index);
        // Sizes 30, 50 and 20 give the edges 0, 30, 80, 100, one more than there are cells. A
        // negative size counts as 0, which keeps the edges ascending, as the binary search in
        // indexAt needs.
        mEdges.push_back(mEdges.back() + std::max(0.0f, isVertical() ? cell.height : cell.width));
    }
    setInnerSize(isVertical() ? engine::Size{size().width, mEdges.back()}
                              : engine::Size{mEdges.back(), size().height});
}

CTableView::Cell* CTableView::cellAtIndex(int index) const {
    const auto found = mShown.find(index);
    return found == mShown.end() ? nullptr : found->second.get();
}

engine::Owned<CTableView::Cell> CTableView::dequeueCell() {
    if (mReusable.empty())
        return {};
    engine::Owned<Cell> cell = std::move(mReusable.back());
    mReusable.pop_back();
    return cell;
}

int CTableView::indexAt(Vec2 point) const {
    // Finds the first edge beyond the point; the cell is the one before it. With edges 0, 30, 80,
    // a point at 30 gives 1, one at -5 gives -1 and one at 80 gives 2, the count.
    const auto after =
        std::upper_bound(mEdges.begin(), mEdges.end(), isVertical() ? point.y : point.x);
    return static_cast<int>(after - mEdges.begin()) - 1;
}

void CTableView::onEnterScene() {
    // Even a table without cells has the edge 0 once loaded, so entering the scene again does not
    // reload it.
    if (mEdges.empty())
        trap([this] { reloadData(); });
}

void CTableView::onScrolled() {
    CScrollView::onScrolled();
    // Edges are measured in the container, so the view's box is brought into its coordinates by
    // undoing the container's transform.
    const engine::Rect inView = container().transformToParent().inverse().apply(box());
    // Before the first load this is -1, which leaves last below first, so no cell is shown.
    const int count = static_cast<int>(mEdges.size()) - 1;
    const int first = std::max(0, indexAt(inView.origin()));
    const int last = std::min(count - 1, indexAt({inView.right(), inView.top()}));
    trap([&] {
        recycleOutside(first, last);
        for (int index = first; index <= last; ++index)
            showCell(index);
    });
}

void CTableView::recycleOutside(int first, int last) {
    // Walks a copy, because the loop erases from mShown.
    for (const auto& [index, cell] : std::map(mShown)) {
        if (index >= first && index <= last)
            continue;
        mShown.erase(index);
        if (cell)
            tableCellWillRecycle(*cell);
        // Tested again because the hook may have removed the cell.
        if (cell)
            mReusable.emplace_back(static_cast<Cell*>(cell->detach().release()));
    }
}

void CTableView::showCell(int index) {
    // The subclass may return null; the index then stays without a cell and is asked for again at
    // the next scroll.
    engine::Owned<Cell> cell = cellAtIndex(index) ? nullptr : tableCellAtIndex(index);
    if (!cell)
        return;
    const float start = mEdges.at(static_cast<std::size_t>(index));
    cell->setIndex(index);
    cell->setAnchor(engine::kAnchorBottomLeft);
    cell->setPosition(isVertical() ? Vec2{0, start} : Vec2{start, 0});
    mShown[index] = container().adopt(std::move(cell));
}

void CTableView::onTouch(WidgetEvent event) {
    trap([&] {
        if (event == WidgetEvent::Push) {
            // A touch beside the cells gives -1 or the count, for which cellAtIndex finds nothing.
            mPressed = cellAtIndex(indexAt(container().toLocal(touchStartPos())));
            if (mPressed)
                tableCellHighlight(*mPressed);
        } else if (event != WidgetEvent::Move && mPressed) {
            // Any event but Move ends the press, and only Release counts as a touch. mPressed is
            // cleared before the hooks run, and the cell is tested again in case unhighlighting
            // removed it.
            const engine::Handle<Cell> cell = std::exchange(mPressed, {});
            tableCellUnhighlight(*cell);
            if (cell && event == WidgetEvent::Release)
                tableCellTouched(*cell, touchEndPos());
        }
    });
    raise(event);
}

} // namespace qz
