/*
 * Does the arithmetic of rectangles, affine maps and the letterboxed viewport, whose scale and
 * area carry points between window pixels and the design surface.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qz::engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const Rect common(left, bottom, std::min(right(), other.right()) - left,
                      std::min(top(), other.top()) - bottom);
    // Rectangles that are apart give a negative extent and those that touch give 0; both become
    // the same all-zero Rect.
    return common.empty() ? Rect() : common;
}

Transform Transform::placement(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // With y upwards, 90 degrees at scale 1 sends (1, 0) to (0, -1), which is clockwise.
    return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across(a * rect.width, b * rect.width);
    const Vec2 up(c * rect.height, d * rect.height);
    // Edges that point left or down shift the corner. A 2 by 1 box at the origin turned by 90
    // degrees has edges (0, -2) and (1, 0), so its bounds are 1 by 2 at (0, -2).
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
            std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

// At least one pixel each way keeps the scale above 0, as toDesign() divides by it.
Viewport::Viewport(int width, int height)
    : windowWidth(std::max(width, 1)), windowHeight(std::max(height, 1)) {
    const Size window(windowWidth, windowHeight);
    // The tighter side decides: a 1280 by 960 window has ratios 2 and 1, so the scale is 1 and the
    // area starts at x = 320.
    scale = std::min(window.width / kDesignSize.width, window.height / kDesignSize.height);
    const Size size(std::round(kDesignSize.width * scale), std::round(kDesignSize.height * scale));
    area = {std::floor((window.width - size.width) / 2),
            std::floor((window.height - size.height) / 2), size.width, size.height};
}

Vec2 Viewport::toDesign(Vec2 pixel) const {
    // Flips y first, because the area is measured from the lower left. In that window, pixel (320,
    // 0) is design point (0, 960).
    return (Vec2(pixel.x, static_cast<float>(windowHeight) - pixel.y) - area.origin()) / scale;
}

Vec2 Viewport::toWindow(Vec2 point) const {
    const Vec2 pixel = point * scale + area.origin();
    return {pixel.x, static_cast<float>(windowHeight) - pixel.y};
}

} // namespace qz::engine
