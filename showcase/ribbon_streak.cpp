/*
 * Draws a band through the places where the node has lately been. Updates age the stored points,
 * add one after enough movement and drop the worn ones; drawing then lays slices of the texture
 * between neighbouring points. Points keep the parent's coordinates, so the band stays put while
 * the node moves on.
 */
#include "showcase/ribbon_streak.h"

#include "engine/color_blend.h"
#include "engine/painter.h"

#include <cmath>

namespace qz::showcase {

using namespace engine;

namespace {

/// Each slice of the band has one width and colour. They overlap, so that bends show no gaps.
constexpr float kSliceStep = 2;
constexpr float kSliceLength = 5;

} // namespace

RibbonStreak::RibbonStreak(std::string_view texture, const Shape& shape)
    : mTexture(texture), mShape(shape) {
    setUpdating(true);
}

void RibbonStreak::update(double seconds) {
    for (Point& point : mPoints)
        point.age += static_cast<float>(seconds);
    // Measured from the last stored point, not the last frame, so that slow movement adds up.
    if ((position() - mLastPlace).length() >= mShape.shortestStep) {
        mLastPlace = position();
        mPoints.push_back({mLastPlace});
    }
    while (mPoints.size() > mShape.mostPoints ||
           (!mPoints.empty() && mPoints.front().age >= mShape.life))
        mPoints.pop_front();
}

void RibbonStreak::draw(Painter& painter) {
    // Undoes the node's own transform, since the points are in the parent.
    painter.transformBy(transformToParent().inverse());
    painter.state.opacity *= mShape.opacity;
    for (std::size_t next = 1; next < mPoints.size(); ++next)
        drawSegment(painter, mPoints[next - 1], mPoints[next]);
}

void RibbonStreak::drawSegment(Painter& painter, const Point& from, const Point& to) const {
    const float length = (to.place - from.place).length();
    // Coinciding points give no direction, and the division below needs a length.
    if (length == 0)
        return;
    const Vec2 along = (to.place - from.place) / length;
    const Painter::Scope scope(painter);
    painter.transformBy({along.x, along.y, -along.y, along.x, from.place.x, from.place.y});
    for (float done = 0; done < length; done += kSliceStep) {
        // With ages 0.1 and 0.2 and a life of 0.4, worn runs from 0.25 to 0.5 along the segment.
        const float worn = std::lerp(from.age, to.age, done / length) / mShape.life;
        const float width = std::lerp(mShape.headWidth, mShape.tailWidth, worn);
        painter.drawImage(mTexture, {done - kSliceLength / 2, -width / 2, kSliceLength, width},
                          blend(mShape.headColor, mShape.tailColor.withAlpha(0), worn));
    }
}

} // namespace qz::showcase
