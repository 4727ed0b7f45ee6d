/*
 * Sorts quads into batches so that the picture stays as if they were drawn in order. For each
 * quad, add reads from the grid cells which batch last drew beneath it, then takes the first batch
 * from there on that accepts it, or opens a new one. begin must start each frame, because the
 * cells hold indices of that frame's batches.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace qz::engine {
namespace {

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

bool addsLight(const Quad& quad) {
    return std::all_of(quad.begin(), quad.end(),
                       [](const Vertex& corner) { return corner.color.a == 0; });
}

Rect united(const Rect& a, const Rect& b) {
    if (a.empty())
        return b;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left,
            std::max(a.top(), b.top()) - bottom};
}

} // namespace

void DrawList::begin(const Rect& surface) {
    mSurface = surface;
    mCount = 0;
    mCells.fill({});
    setPass({});
}

void DrawList::setPass(const Pass& pass) {
    mPass = pass;
    // Puts earlier batches out of reach. The cells need no clearing, since add starts from this
    // index and lower ones lose against it.
    mFirstOfPass = mCount;
    mPassBounds = {};
}

template <class Visit>
void DrawList::forCellsUnder(const Rect& area, Visit visit) {
    const auto cell = [](float share, int count) {
        return std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count - 1);
    };
    // On a surface 800 wide a column spans 20 pixels, so x from 30 to 50 visits columns 1 and 2.
    // The clamp keeps the far edge in the last cell.
    const int left = cell((area.x - mSurface.x) / mSurface.width, kColumns);
    const int right = cell((area.right() - mSurface.x) / mSurface.width, kColumns);
    const int bottom = cell((area.y - mSurface.y) / mSurface.height, kRows);
    const int top = cell((area.top() - mSurface.y) / mSurface.height, kRows);
    for (int row = bottom; row <= top; ++row) {
        Cell* cells = mCells.data() + row * kColumns;
        for (int column = left; column <= right; ++column)
            visit(cells[column]);
    }
}

void DrawList::add(const Quad& quad, const Rect& bounds, Texture& texture, bool grey,
                   const Rect& clip) {
    const Rect seen = bounds.intersection(clip);
    if (mPass.kind != Pass::Kind::Paint)
        mPassBounds = united(mPassBounds, seen);

    std::size_t index = mFirstOfPass;
    const bool light = addsLight(quad);
    // With a single batch in the pass there is nothing to pass under, which is also why its quads
    // are not recorded in the cells below.
    if (mCount > mFirstOfPass + 1) {
        forCellsUnder(seen, [&](const Cell& cell) {
            index = std::max<std::size_t>(index, light ? cell.topCovering : cell.top);
        });
    }
    const auto accepts = [&](const Batch& batch) {
        // Different clips may share a batch as long as neither cuts the quad.
        return batch.texture == &texture && batch.grey == grey &&
               batch.quads.size() < Batch::kMostQuads &&
               (batch.clip == clip || (encloses(clip, bounds) && encloses(batch.clip, bounds)));
    };
    while (index < mCount && !accepts(mBatches[index]))
        ++index;
    if (index == mCount)
        index = openBatch(texture, grey, clip);

    mBatches[index].quads.push_back(quad);
    if (index > mFirstOfPass) {
        forCellsUnder(seen, [light, batch = static_cast<std::uint32_t>(index)](Cell& cell) {
            // Light may join a batch below `top`, hence the maximum. A covering quad's batch is
            // never below either index.
            cell.top = std::max(cell.top, batch);
            if (!light)
                cell.topCovering = batch;
        });
    }
}

std::size_t DrawList::openBatch(Texture& texture, bool grey, const Rect& clip) {
    if (mCount == mBatches.size())
        mBatches.emplace_back();
    Batch& batch = mBatches[mCount];
    batch.texture = &texture;
    batch.grey = grey;
    batch.clip = clip;
    batch.pass = mPass;
    batch.quads.clear();
    return mCount++;
}

} // namespace qz::engine
