#pragma once

#include "engine/image.h"
#include "engine/node.h"

#include <deque>

namespace qz::showcase {

/// A band that trails behind the node as its position changes, and narrows and fades with age.
class RibbonStreak : public engine::Node {
public:
    struct Shape {
        std::size_t mostPoints;
        float headWidth;
        float tailWidth;
        float life;         ///< of a point, in seconds
        float shortestStep; ///< a smaller movement leaves no point
        float opacity;      ///< from 0 to 1
        engine::Color headColor;
        engine::Color tailColor;
    };

    /// The texture's height lies across the band.
    RibbonStreak(std::string_view texture, const Shape& shape);

    std::size_t pointCount() const { return mPoints.size(); }

protected:
    void update(double seconds) override;
    void draw(engine::Painter& painter) override;

private:
    struct Point {
        engine::Vec2 place; ///< in the parent
        float age = 0;
    };

    void drawSegment(engine::Painter& painter, const Point& from, const Point& to) const;

    engine::Image mTexture;
    Shape mShape;
    std::deque<Point> mPoints; ///< oldest first
    engine::Vec2 mLastPlace;
};

} // namespace qz::showcase
