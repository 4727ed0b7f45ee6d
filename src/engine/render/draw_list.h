#pragma once

#include "engine/geometry.h"

#include <array>
#include <span>
#include <vector>

namespace qz::engine {

struct Texture;

struct Vertex {
    Vec2 position; ///< in window pixels
    Vec2 uv;
    Color color; ///< premultiplied; an alpha of 0 adds light
};

/// Corners in order around the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// What drawing does. The stencil holds, for each pixel, how many nested masks let it through.
struct Pass {
    enum class Kind { Paint, RaiseStencil, LowerStencil };

    Kind kind = Kind::Paint;
    int stencilLevel = 0; ///< only pixels at this level are touched
    float alphaThreshold = 0;
};

/// One draw call.
struct Batch {
    static constexpr std::size_t kMostQuads = 16384; ///< what 16-bit indices reach

    Texture* texture = nullptr;
    bool grey = false;
    Rect clip;
    Pass pass;
    std::vector<Quad> quads;
};

/// Gathers a frame's quads into few batches. A quad joins an earlier batch of its texture whenever
/// nothing that was drawn since lies under it, which a coarse grid over the surface tells. Light
/// may also pass under other light, since sums do not depend on their order.
class DrawList {
public:
    void begin(const Rect& surface);
    /// Nothing is reordered across a change of pass.
    void setPass(const Pass& pass);
    /// `bounds` is the upright box around the quad, and must meet `clip`.
    void add(const Quad& quad, const Rect& bounds, Texture& texture, bool grey, const Rect& clip);

    /// The box around all that the present pass has drawn.
    Rect passBounds() const { return mPassBounds; }
    std::span<const Batch> batches() const { return {mBatches.data(), mCount}; }

private:
    static constexpr int kColumns = 40;
    static constexpr int kRows = 60;

    /// The last batches that drew in a cell of the grid.
    struct Cell {
        std::uint32_t top = 0;
        std::uint32_t topCovering = 0; ///< of those that did more than add light
    };

    template <class Visit>
    void forCellsUnder(const Rect& area, Visit visit);
    std::size_t openBatch(Texture& texture, bool grey, const Rect& clip);

    std::vector<Batch> mBatches; ///< those past mCount only keep their memory
    std::size_t mCount = 0;
    std::size_t mFirstOfPass = 0;
    Pass mPass;
    Rect mPassBounds;
    Rect mSurface;
    std::array<Cell, kColumns * kRows> mCells{};
};

} // namespace qz::engine
