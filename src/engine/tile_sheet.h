#pragma once

#include "engine/image.h"
#include "engine/node.h"

namespace qz::engine {

/// Draws cells of a sheet of equal cells at places of a grid, whose origin is its lower left
/// corner.
class TileSheet : public Node {
public:
    /// Throws when a cell is empty or larger than the sheet.
    TileSheet(Image sheet, Size cell, std::size_t capacity);

    /// Cells count from 0, row by row from the sheet's upper left. False when the node is full, or
    /// the sheet has no such cell.
    bool addTile(int cell, int column, int row);
    void clear() { mTiles.clear(); }

protected:
    void draw(Painter& painter) override;

private:
    struct Tile {
        Image picture;
        Rect box;
    };

    Image mSheet;
    Size mCell;
    std::size_t mCapacity;
    std::vector<Tile> mTiles;
};

} // namespace qz::engine
