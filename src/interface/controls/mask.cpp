/*
 * Sets up a clip node that covers the design size and takes its stencil either from polygons or
 * from an image's alpha.
 */
#include "interface/controls/mask.h"

namespace qz {
namespace {

constexpr double kImageAlphaThreshold = 0.05;

} // namespace

Mask::Mask() {
    setSize(engine::kDesignSize);
}

void Mask::setPolygonStencil(const std::vector<std::vector<engine::Vec2>>& polygons) {
    setPolygons(polygons);
}

void Mask::setImageStencil(engine::Owned<> image) {
    setStencil(std::move(image));
    setAlphaThreshold(kImageAlphaThreshold);
}

} // namespace qz
