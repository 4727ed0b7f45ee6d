#pragma once

#include "engine/geometry.h"

#include <array>
#include <vector>

namespace qz::engine {

class DrawList;
class Image;
class Node;
class TextLayout;
class TextureStore;

/// What a node draws with, in its own coordinates. The node's placement, opacity, tint, grey and
/// blending are already in force; a `color` argument multiplies them.
class Painter {
public:
    struct State {
        Transform transform; ///< to window pixels
        Rect clip;           ///< in window pixels
        Color tint;
        float opacity = 1;
        bool grey = false;
        bool additive = false;
    };

    /// Puts the painter's state back when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& painter) : mPainter(painter), mSaved(painter.state) {}
        ~Scope() { mPainter.state = mSaved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        const State& saved() const { return mSaved; }

    private:
        Painter& mPainter;
        State mSaved;
    };

    using Triangle = std::array<Vec2, 3>;

    Painter(DrawList& list, TextureStore& textures, const Viewport& viewport);

    void drawImage(const Image& image, const Rect& box, Color color = kWhite);
    /// Borders that don't fit in the box shrink in proportion.
    void drawNineSlice(const Image& image, const Rect& box, const Insets& insets,
                       Color color = kWhite);
    /// The part within `corners` of an image that is stretched over `box`.
    void drawImageTriangle(const Image& image, const Rect& box, const Triangle& corners);
    void drawText(const TextLayout& text, Vec2 topLeft);
    void fillRect(const Rect& box, Color color);
    /// Blends from the first colour at the bottom to the second at the top.
    void fillGradient(const Rect& box, Color bottom, Color top);
    void fillTriangle(const Triangle& corners, Color color);
    void fillTriangle(const Triangle& corners, const std::array<Color, 3>& colors);

    void transformBy(const Transform& inner) { state.transform = state.transform * inner; }
    /// Multiplies the opacity by `opacity` / 255.
    void fade(int opacity) { state.opacity *= static_cast<float>(opacity) / 255; }
    void colorize(Color tint, bool grey);
    /// Narrows the clip to the upright box around `box`.
    void clipTo(const Rect& box);
    /// Until the matching endMask, drawing shows only where `shape` draws (or only elsewhere).
    void beginMask(Node* shape, float alphaThreshold, bool inverted);
    void endMask();

    State state;

private:
    void fillPixels(const Rect& area);
    void drawGlyphs(const TextLayout& text, Vec2 topLeft, bool outlines);

    DrawList& mList;
    TextureStore& mTextures;
    float mWindowScale;
    std::vector<Rect> mMaskAreas; ///< the pixels that each open mask has marked
    bool mInMaskShape = false;
};

} // namespace qz::engine
