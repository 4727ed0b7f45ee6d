#pragma once

#include <cstdint>
#include <type_traits>

namespace qz::engine {

/// Lets `{x, y}` be written with any mix of integers, floats and doubles.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset, in points; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto xValue, Number auto yValue)
        : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool operator==(const Size&) const = default;
};

/// (x, y) is the lower left corner, except in a region of an image, where it is the upper left.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
        : x(static_cast<float>(left)), y(static_cast<float>(bottom)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    constexpr Rect(Vec2 corner, Size extent)
        : Rect(corner.x, corner.y, extent.width, extent.height) {}

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr bool empty() const { return size().empty(); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;

    /// The common part; empty when there is none.
    Rect intersection(const Rect& other) const;
};

/// The borders of a 9-slice image that keep their size when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// Components from 0 to 255; values outside that range are clamped.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr std::uint8_t channel(int value) {
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placement(Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and this one afterwards.
    Transform operator*(const Transform& inner) const;
    /// A collapsed map has no inverse; the result then sends every point far off the screen.
    Transform inverse() const;
};

/// The surface that everything is laid out on, whatever the window's size.
inline constexpr Size kDesignSize{640, 960};

inline constexpr Vec2 kAnchorBottomLeft{0, 0};
inline constexpr Vec2 kAnchorCentre{0.5, 0.5};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// Where the design surface lies in a window: as large as fits, centred between black bars.
struct Viewport {
    Viewport(int width, int height);

    /// From window pixels (origin at the upper left) to design points, and back.
    Vec2 toDesign(Vec2 pixel) const;
    Vec2 toWindow(Vec2 point) const;

    int windowWidth;
    int windowHeight;
    float scale; ///< pixels to a point
    Rect area;   ///< the surface in pixels, from the window's lower left
};

} // namespace qz::engine
