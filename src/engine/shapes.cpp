/*
 * Draws plain rectangles and polygons, and clips children to a shape. DrawNode cuts each polygon
 * into triangles once, when it is added, so drawing only replays the list. ClipNode can build its
 * stencil from such a node, and paints its children between the start and end of a mask.
 */
#include "engine/shapes.h"

#include "engine/painter.h"

#include <algorithm>

namespace qz::engine {
namespace {

/// Positive when the way from a over b to c turns left.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool isClockwise(const std::vector<Vec2>& polygon) {
    // Sums signed triangles from the first corner; parts outside a concave polygon cancel out.
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += turn(polygon[0], polygon[i - 1], polygon[i]);
    return area < 0;
}

/// Whether the corner at b of an anticlockwise polygon can be cut off.
bool isEar(const std::vector<Vec2>& polygon, Vec2 a, Vec2 b, Vec2 c) {
    const auto inTheWay = [&](Vec2 p) {
        // Points equal to a corner are left out, so repeated points do not block an ear.
        return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
               turn(c, a, p) >= 0;
    };
    const float bend = turn(a, b, c);
    // A straight corner covers no area and can go at once.
    return bend == 0 || (bend > 0 && std::none_of(polygon.begin(), polygon.end(), inTheWay));
}

} // namespace

ColorLayer::ColorLayer(Color color, Size size) : mColor(color) {
    setSize(size);
}

void ColorLayer::draw(Painter& painter) {
    painter.fillRect({{}, size()}, mColor);
}

void DrawNode::addPolygon(const std::vector<Vec2>& points, Color fill) {
    std::vector<Vec2> rest = points;
    if (isClockwise(rest))
        std::reverse(rest.begin(), rest.end());
    // A polygon that crosses itself runs out of ears, and its remainder stays unfilled.
    for (std::size_t i = 0; rest.size() >= 3 && i < rest.size();) {
        const Vec2 before = rest[(i + rest.size() - 1) % rest.size()];
        const Vec2 after = rest[(i + 1) % rest.size()];
        if (isEar(rest, before, rest[i], after)) {
            mTriangles.push_back({{before, rest[i], after}, fill});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            // A cut changes the neighbours, so corners refused earlier may now be ears.
            i = 0;
        } else {
            ++i;
        }
    }
}

void DrawNode::addRect(const Rect& rect, Color fill) {
    addPolygon(
        {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}},
        fill);
}

void DrawNode::addLine(Vec2 from, Vec2 to, double width, Color color) {
    const Vec2 along = to - from;
    // Without a direction, the division below would be by zero.
    if (along.length() == 0)
        return;
    // For (0,0) to (10,0) with width 4 this is (0,2), half the width to each side.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2 / along.length());
    addPolygon({from - side, to - side, to + side, from + side}, color);
}

void DrawNode::clear() {
    mTriangles.clear();
}

void DrawNode::draw(Painter& painter) {
    for (const auto& [corners, color] : mTriangles)
        painter.fillTriangle({corners[0], corners[1], corners[2]}, color);
}

void ClipNode::setPolygons(const std::vector<std::vector<Vec2>>& polygons) {
    // One node holds all the polygons, so the shape is their union.
    Owned<DrawNode> shape = make<DrawNode>();
    for (const std::vector<Vec2>& polygon : polygons)
        shape->addPolygon(polygon, kWhite);
    setStencil(std::move(shape));
}

void ClipNode::paintContents(Painter& painter) {
    const Painter::Scope scope(painter);
    painter.beginMask(mStencil.get(), mThreshold, mInverted);
    Node::paintContents(painter);
    painter.endMask();
}

} // namespace qz::engine
