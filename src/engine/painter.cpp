/*
 * Turns drawing requests in a node's coordinates into textured quads in window pixels for a
 * DrawList. Each request goes through the public `state`: the transform places the corners, tint
 * and opacity go into premultiplied vertex colours, and the clip both culls and travels with the
 * quad. Boxes end in addBox and triangles in addTriangle. Masks nest by stencil level, one for
 * each entry of mMaskAreas, and each beginMask needs its endMask.
 */
#include "engine/painter.h"

#include "engine/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_store.h"
#include "engine/text.h"

#include <algorithm>
#include <cmath>

namespace qz::engine {
namespace {

using State = Painter::State;
using Corners = std::array<Vec2, 4>;

constexpr float kSmallestHalvedSide = 64;
constexpr float kLargestGlyphPixels = 256;
// In pixels. The glyph key holds the outline in quarter pixels in 8 bits, and 32 * 4 = 128 fits
// there.
constexpr float kLargestOutlinePixels = 32;

Color multiplied(Color a, Color b) {
    return {a.r * b.r / 255, a.g * b.g / 255, a.b * b.b / 255, a.a * b.a / 255};
}

// Premultiplies the tinted colour by its alpha and the opacity. White at alpha 128 under opacity
// 0.5 gives 64 in all four channels. Additive drawing writes alpha 0, so that blending keeps all
// of what lies below and just adds to it.
Color vertexColor(const State& state, Color color) {
    const Color tinted = multiplied(color, state.tint);
    const float alpha = state.opacity * tinted.a / 255;
    const auto scaled = [alpha](float channel) { return static_cast<int>(channel * alpha + 0.5f); };
    return {scaled(tinted.r), scaled(tinted.g), scaled(tinted.b), state.additive ? 0 : scaled(255)};
}

/// False for anything that is not finite, too.
bool isSeen(const State& state, const Rect& bounds) {
    const Rect& clip = state.clip;
    return !bounds.empty() && !clip.empty() && bounds.x < clip.right() && bounds.right() > clip.x &&
           bounds.y < clip.top() && bounds.top() > clip.y;
}

Corners cornersOf(const Rect& box) {
    return {{box.origin(), {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}};
}

/// How much a transform enlarges along x and along y.
Vec2 magnification(const Transform& transform) {
    return {Vec2(transform.a, transform.b).length(), Vec2(transform.c, transform.d).length()};
}

/// The shrunken copy to draw from: filtering alone shimmers below half size.
int detailLevel(const Image& image, const Rect& box, const Transform& transform) {
    const Size file = image.file()->size;
    if (std::min(file.width, file.height) < kSmallestHalvedSide)
        return 0;
    const Vec2 zoom = magnification(transform);
    // The less shrunken axis decides, so squeezing an image along one axis does not blur the
    // other. A scale of 0.3 draws from level 1, and exactly 0.25 from level 2.
    const float scale = std::max(zoom.x * std::abs(box.width) / image.size().width,
                                 zoom.y * std::abs(box.height) / image.size().height);
    return scale > 0.5f ? 0 : scale > 0.25f ? 1 : 2;
}

/// Shows `source`, in pixels from the placement's upper left corner, over `box`.
void addBox(DrawList& list, const State& state, const Placement& placement, const Rect& source,
            const Rect& box, Color bottom, Color top) {
    const Rect bounds = state.transform.apply(box);
    if (!placement.texture || !isSeen(state, bounds))
        return;
    const Vec2 first = placement.uv(source.origin());
    const Vec2 last = placement.uv({source.right(), source.top()});
    const Corners corners = cornersOf(box);
    // Texture rows run downwards while y runs upwards, so the bottom corners take `last.y` and the
    // top ones `first.y`.
    const Quad quad{{{state.transform.apply(corners[0]), {first.x, last.y}, bottom},
                     {state.transform.apply(corners[1]), last, bottom},
                     {state.transform.apply(corners[2]), {last.x, first.y}, top},
                     {state.transform.apply(corners[3]), first, top}}};
    list.add(quad, bounds, *placement.texture, state.grey, state.clip);
}

void addTriangle(DrawList& list, const State& state, Texture& texture,
                 std::array<Vertex, 3> corners) {
    for (Vertex& corner : corners) {
        corner.position = state.transform.apply(corner.position);
        corner.color = vertexColor(state, corner.color);
    }
    const auto& [a, b, c] = corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y});
    const Rect bounds(left, bottom, right - left, top - bottom);
    if (isSeen(state, bounds))
        list.add({a, b, c, c}, bounds, texture, state.grey, state.clip);
}

/// The four cuts along one side of a 9-slice.
std::array<float, 4> sliceCuts(float start, float length, float before, float after) {
    // Squeezes only when the borders together exceed the length. With start 0, length 30 and
    // borders of 20 and 40, the factor is 0.5 and the cuts are 0, 10, 10 and 30.
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

/// Pixels to a point at which to render glyphs. Scaled text takes one of a few steps, so that a
/// zooming label does not fill the atlas with sizes.
float glyphScale(float zoom, float windowScale) {
    // Steps are half octaves, rounded up so that glyphs are shrunk rather than enlarged: zoom 1.5
    // at window scale 1 gives step 2, a scale of 2. The 0.01 keeps a rounding error at an exact
    // step from reaching the next. The clamp leaves six sizes.
    const float steps = std::ceil(2 * std::log2(zoom / windowScale) - 0.01f);
    return windowScale * std::exp2(std::clamp(steps, -2.f, 3.f) / 2);
}

Vec2 rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

} // namespace

Painter::Painter(DrawList& list, TextureStore& textures, const Viewport& viewport)
    : mList(list), mTextures(textures), mWindowScale(viewport.scale) {
    state.transform = Transform::placement(viewport.area.origin(), {mWindowScale, mWindowScale}, 0);
    state.clip = viewport.area;
}

void Painter::colorize(Color tint, bool grey) {
    if (tint != kWhite)
        state.tint = multiplied(state.tint, tint);
    state.grey |= grey;
}

void Painter::clipTo(const Rect& box) {
    const Rect area = state.transform.apply(box).intersection(state.clip);
    // Rounds the edges and not the size, so clips that share an edge still meet: 10.4 and 20.6
    // become 10 and 21, a width of 11. Whole numbers also survive the renderer's cast to integers
    // for glScissor.
    const Vec2 low = rounded(area.origin());
    const Vec2 high = rounded({area.right(), area.top()});
    state.clip = {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Painter::drawImage(const Image& image, const Rect& box, Color color) {
    if (image.empty() || !isSeen(state, state.transform.apply(box)))
        return;
    const int level = detailLevel(image, box, state.transform);
    const float shrink = 1 / static_cast<float>(1 << level);
    // The region is in pixels of the full file, so it shrinks with the copy: at level 2 an x of 40
    // becomes 10.
    const Rect source = Transform{shrink, 0, 0, shrink, 0, 0}.apply(image.region());
    const Color shade = vertexColor(state, color);
    addBox(mList, state, mTextures.image(*image.file(), level), source, box, shade, shade);
}

void Painter::drawNineSlice(const Image& image, const Rect& box, const Insets& insets,
                            Color color) {
    if (image.empty() || box.empty() || !isSeen(state, state.transform.apply(box)))
        return;
    const Rect& region = image.region();
    const auto sourceX = sliceCuts(region.x, region.width, insets.left, insets.right);
    const auto sourceY = sliceCuts(region.y, region.height, insets.top, insets.bottom);
    const auto boxX = sliceCuts(box.x, box.width, insets.left, insets.right);
    // The borders swap places against sourceY, because the box counts from its bottom and the
    // image from its top. Hence row 0 takes the source between cuts 2 and 3.
    const auto boxY = sliceCuts(box.y, box.height, insets.bottom, insets.top);
    const Placement placement = mTextures.image(*image.file(), 0);
    const Color shade = vertexColor(state, color);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source(sourceX[column], sourceY[2 - row],
                              sourceX[column + 1] - sourceX[column],
                              sourceY[3 - row] - sourceY[2 - row]);
            const Rect part(boxX[column], boxY[row], boxX[column + 1] - boxX[column],
                            boxY[row + 1] - boxY[row]);
            addBox(mList, state, placement, source, part, shade, shade);
        }
    }
}

void Painter::drawImageTriangle(const Image& image, const Rect& box, const Triangle& corners) {
    if (image.empty() || box.empty())
        return;
    const Placement placement = mTextures.image(*image.file(), 0);
    if (!placement.texture)
        return;
    const auto vertex = [&](Vec2 point) {
        // Maps the point by its share of the box: a quarter of the way across, an image 200 wide
        // gives 50. Height is measured down from the box's top.
        const Vec2 inImage((point.x - box.x) / box.width * image.size().width,
                           (box.top() - point.y) / box.height * image.size().height);
        return Vertex{point, placement.uv(image.region().origin() + inImage), kWhite};
    };
    addTriangle(mList, state, *placement.texture,
                {vertex(corners[0]), vertex(corners[1]), vertex(corners[2])});
}

void Painter::fillRect(const Rect& box, Color color) {
    fillGradient(box, color, color);
}

void Painter::fillGradient(const Rect& box, Color bottom, Color top) {
    if (bottom.a > 0 || top.a > 0) {
        addBox(mList, state, mTextures.white(), {}, box, vertexColor(state, bottom),
               vertexColor(state, top));
    }
}

void Painter::fillTriangle(const Triangle& corners, Color color) {
    fillTriangle(corners, {color, color, color});
}

void Painter::fillTriangle(const Triangle& corners, const std::array<Color, 3>& colors) {
    const Placement white = mTextures.white();
    const auto vertex = [&](std::size_t i) { return Vertex{corners[i], white.uv({}), colors[i]}; };
    addTriangle(mList, state, *white.texture, {vertex(0), vertex(1), vertex(2)});
}

void Painter::drawText(const TextLayout& text, Vec2 topLeft) {
    const Rect block(topLeft - Vec2(0, text.size().height), text.size());
    if (!isSeen(state, state.transform.apply(block)))
        return;
    // All outlines first, so that none covers the glyph before it.
    drawGlyphs(text, topLeft, true);
    drawGlyphs(text, topLeft, false);
}

void Painter::drawGlyphs(const TextLayout& text, Vec2 topLeft, bool outlines) {
    const Scope scope(*this);
    transformBy(Transform::translation(topLeft));
    // A reference into the state, so the snapping below also moves what drawImage and addBox
    // place. The Scope undoes it on return.
    Transform& toPixels = state.transform;
    const Vec2 zoom = magnification(toPixels);
    const float scale = glyphScale(std::max(zoom.x, zoom.y), mWindowScale);
    // Upright text at its natural size is sharpest on whole pixels.
    const bool snaps = std::abs(toPixels.a - scale) < 1e-3f && std::abs(toPixels.d - scale) < 1e-3f;
    if (snaps) {
        const Vec2 origin = rounded({toPixels.tx, toPixels.ty});
        toPixels.tx = origin.x;
        toPixels.ty = origin.y;
    }

    for (const TextLayout::Glyph& glyph : text.glyphs()) {
        const TextRun& run = text.runs()[glyph.run];
        const TextStyle& style = run.style;
        if (!run.image.empty()) {
            if (!outlines)
                drawImage(run.image, {glyph.position, run.image.size()});
            continue;
        }
        // A generous square around the pen, 60 by 60 for size 20, culls the glyph before the
        // texture store is asked for it.
        const float reach = style.size * 1.5f;
        const Rect around(glyph.position - Vec2(reach, reach), {2 * reach, 2 * reach});
        if ((outlines && !(style.outline > 0)) || !isSeen(state, toPixels.apply(around)))
            continue;

        // Pixels for each layout unit. Size 200 at scale 2 would need 400 pixels, so the density
        // drops to 1.28 and the glyph is rendered at 256; dividing by the density below keeps its
        // size on screen.
        const float density = std::min(scale, kLargestGlyphPixels / std::max(style.size, 1.f));
        const float outline =
            outlines ? std::min(style.outline * density, kLargestOutlinePixels) : 0;
        const auto [placement, box] = mTextures.glyph(
            {glyph.character, static_cast<std::uint16_t>(std::max(style.size * density * 4, 4.f)),
             static_cast<std::uint8_t>(outline * 4), style.bold});
        // Rounds in pixels, then returns to layout units: at scale 2, 10.3 becomes 20.6, then 21,
        // then 10.5. With the origin already whole, the pen lands on a whole pixel.
        const Vec2 pen = snaps ? rounded(glyph.position * scale) / scale : glyph.position;
        // The outline takes on the text colour's alpha, so the two fade together.
        const Color color = outlines
                                ? multiplied(style.outlineColor, kWhite.withAlpha(style.color.a))
                                : style.color;
        const Color shade = vertexColor(state, color);
        addBox(mList, state, placement, {{}, box.size()},
               Transform::placement(pen, {1 / density, 1 / density}, 0).apply(box), shade, shade);
    }
}

void Painter::fillPixels(const Rect& area) {
    const State plain{.clip = state.clip};
    addBox(mList, plain, mTextures.white(), {}, area, kWhite, kWhite);
}

// A plain mask raises the pixels that the shape draws from `level` to `level + 1`; an inverted one
// raises the whole clip, then lowers the shape's pixels again. Overlapping parts count once, since
// a changed pixel no longer matches the pass's level. Without a shape, a plain mask hides
// everything and an inverted one nothing. Masks within a shape are ignored.
void Painter::beginMask(Node* shape, float alphaThreshold, bool inverted) {
    if (mInMaskShape)
        return;
    const int level = static_cast<int>(mMaskAreas.size());
    if (inverted) {
        mList.setPass({Pass::Kind::RaiseStencil, level});
        fillPixels(state.clip);
        mList.setPass({Pass::Kind::LowerStencil, level + 1, alphaThreshold});
    } else {
        mList.setPass({Pass::Kind::RaiseStencil, level, alphaThreshold});
    }
    if (shape) {
        const Scope scope(*this);
        // Drops opacity and tint, so that a faded node does not push its shape below the alpha
        // threshold. Additive blending must go too, as its vertices have alpha 0 and would be
        // discarded.
        state = {.transform = state.transform, .clip = state.clip};
        mInMaskShape = true;
        shape->paint(*this);
        mInMaskShape = false;
    }
    // Must be read before the next setPass, which clears the bounds. The extra pixel on each side
    // lets endMask's fill reach marked pixels at fractional edges.
    const Rect shapeBounds = mList.passBounds();
    mMaskAreas.push_back(inverted ? state.clip
                                  : Rect(shapeBounds.origin() - Vec2(1, 1),
                                         {shapeBounds.width + 2, shapeBounds.height + 2}));
    mList.setPass({Pass::Kind::Paint, level + 1});
}

// Needs an open mask, and a clip no narrower than at beginMask: fillPixels respects the clip, and
// marked pixels outside it would keep their raised level.
void Painter::endMask() {
    if (mInMaskShape)
        return;
    const int level = static_cast<int>(mMaskAreas.size());
    mList.setPass({Pass::Kind::LowerStencil, level});
    fillPixels(mMaskAreas.back());
    mMaskAreas.pop_back();
    mList.setPass({Pass::Kind::Paint, level - 1});
}

} // namespace qz::engine
