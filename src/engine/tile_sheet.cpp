/*
 * Cuts cells from a sheet and draws them on a grid. addTile fixes each tile's picture and box, so
 * draw only walks the list, in the order of adding.
 */
#include "engine/tile_sheet.h"

#include "core/trap.h"
#include "engine/painter.h"

namespace qz::engine {

TileSheet::TileSheet(Image sheet, Size cell, std::size_t capacity)
    : mSheet(std::move(sheet)), mCell(cell), mCapacity(capacity) {
    require(cell.width >= 1 && cell.height >= 1 && cell.width <= mSheet.size().width &&
                cell.height <= mSheet.size().height,
            "the cells don't fit the sheet " + mSheet.path());
}

bool TileSheet::addTile(int cell, int column, int row) {
    // Truncation leaves out partial cells: a sheet 100 wide with cells of 32 has 3 columns.
    const auto columns = static_cast<int>(mSheet.size().width / mCell.width);
    const auto rows = static_cast<int>(mSheet.size().height / mCell.height);
    if (mTiles.size() >= mCapacity || cell < 0 || cell >= columns * rows)
        return false;
    const auto boxAt = [this](int x, int y) {
        return Rect({x * mCell.width, y * mCell.height}, mCell);
    };
    // The same arithmetic serves both grids, though rows count downwards in the sheet and upwards
    // in the node.
    mTiles.push_back({mSheet.cut(boxAt(cell % columns, cell / columns)), boxAt(column, row)});
    return true;
}

void TileSheet::draw(Painter& painter) {
    for (const Tile& tile : mTiles)
        painter.drawImage(tile.picture, tile.box);
}

} // namespace qz::engine
