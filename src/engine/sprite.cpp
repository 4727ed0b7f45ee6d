/*
 * Draws images stretched to a node's size: whole, in nine parts, or in part to show progress. The
 * Sprite constructors all end in setImage(), which makes the node as large as its image.
 * ProgressSprite keeps a percentage and works out the visible part anew at each draw, as a cut
 * rectangle or a fan of triangles.
 */
#include "engine/sprite.h"

#include "engine/action_run.h"
#include "engine/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qz::engine {
namespace {

/// Where a hand that has gone `turn` of the way round from twelve o'clock meets the edge of a box.
Vec2 edgePoint(Size size, double turn, bool anticlockwise) {
    const double angle = turn * 2 * std::numbers::pi;
    const double x = anticlockwise ? -std::sin(angle) : std::sin(angle);
    const double y = std::cos(angle);
    // The larger component reaches the edge first. At turn 0.125 both are 0.707, so the point is
    // the upper right corner.
    const double reach = 0.5 / std::max(std::abs(x), std::abs(y));
    return {size.width * (0.5 + x * reach), size.height * (0.5 + y * reach)};
}

} // namespace

Sprite::Sprite() : Sprite(Image()) {}

Sprite::Sprite(std::string_view path) : Sprite(Image(path)) {}

Sprite::Sprite(std::string_view path, const Rect& region) : Sprite(Image(path).cut(region)) {}

Sprite::Sprite(Image image) {
    setAnchor(kAnchorCentre);
    setImage(std::move(image));
}

void Sprite::setImage(std::string_view path) {
    setImage(Image(path));
}

void Sprite::setImage(Image image) {
    mImage = std::move(image);
    // Replaces any size set before, so a custom size must be set after the image.
    setSize(mImage.size());
}

void Sprite::draw(Painter& painter) {
    painter.drawImage(mImage, {{}, size()});
}

NineSlice::NineSlice(std::string_view path) : mImage(path) {
    setAnchor(kAnchorCentre);
    setSize(mImage.size());
}

NineSlice::NineSlice(std::string_view path, Size size) : NineSlice(path) {
    setSize(size);
}

void NineSlice::draw(Painter& painter) {
    // Insets set on this node win over the image's own.
    painter.drawNineSlice(mImage, {{}, size()}, mInsets.value_or(mImage.insets()));
}

ProgressSprite::ProgressSprite(std::string_view path, Kind kind) : Sprite(path), mKind(kind) {}

void ProgressSprite::setPercent(double percent) {
    // The comparison also turns NaN into 0.
    mPercent = percent > 0 ? std::min(percent, 100.0) : 0;
}

void ProgressSprite::draw(Painter& painter) {
    if (mKind == Kind::Radial)
        drawSweep(painter);
    else
        drawBar(painter);
}

void ProgressSprite::drawBar(Painter& painter) const {
    const double shown = mPercent / 100;
    const double start = mReversed ? 1 - shown : 0;
    const Rect part =
        mKind == Kind::Horizontal ? Rect(start, 0, shown, 1) : Rect(0, start, 1, shown);
    const auto [pixelsWide, pixelsHigh] = image().size();
    const auto [width, height] = size();
    // The cut counts from the top, the node from the bottom: a vertical bar at 25 percent of an 80
    // pixel image cuts 20 rows from row 60.
    painter.drawImage(image().cut({part.x * pixelsWide, (1 - part.top()) * pixelsHigh,
                                   part.width * pixelsWide, part.height * pixelsHigh}),
                      {part.x * width, part.y * height, part.width * width, part.height * height});
}

void ProgressSprite::drawSweep(Painter& painter) const {
    // Each eighth of a turn ends at a corner or in the middle of a side, so it is one triangle.
    constexpr double kEighth = 0.125;
    const double end = mPercent / 100;
    // At 30 percent the triangles end at 0.125, 0.25 and 0.3. An eighth is exact in binary, so the
    // steps add up without error.
    for (double turn = 0; turn < end; turn += kEighth) {
        painter.drawImageTriangle(image(), {{}, size()},
                                  {size().centre(), edgePoint(size(), turn, mReversed),
                                   edgePoint(size(), std::min(turn + kEighth, end), mReversed)});
    }
}

// Works only on a ProgressSprite; on another node the cast throws std::bad_cast.
Action progressFromTo(double seconds, double fromPercent, double toPercent) {
    return timedAction(seconds, [=](Node&) {
        return [=](Node& node, double progress) {
            dynamic_cast<ProgressSprite&>(node).setPercent(
                std::lerp(fromPercent, toPercent, progress));
        };
    });
}

} // namespace qz::engine
