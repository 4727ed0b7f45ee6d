#pragma once

#include "engine/shapes.h"

namespace qz {

/// Shows its children only inside polygons or an image. It starts as large as the screen, anchored
/// at its lower left corner, and without a stencil.
///
///     auto& window = panel.add<Mask>();
///     window.setPolygonStencil({{{0, 0}, {350, 0}, {350, 70}, {0, 70}}});
class Mask : public engine::ClipNode {
public:
    Mask();

    void setPolygonStencil(const std::vector<std::vector<engine::Vec2>>& polygons);
    /// Children show where the image is not (almost) transparent.
    void setImageStencil(engine::Owned<> image);
};

} // namespace qz
