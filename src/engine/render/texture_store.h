#pragma once

#include "engine/render/texture.h"

#include <memory>
#include <unordered_map>

namespace qz::engine {

struct ImageFile;

/// Pixels ready to draw in this frame.
struct Placement {
    Texture* texture = nullptr; ///< null when there is nothing to draw
    Vec2 corner;

    /// The texture coordinates of a point, given in pixels from the upper left corner.
    Vec2 uv(Vec2 pixel) const {
        return {(corner.x + pixel.x) / static_cast<float>(texture->width),
                (corner.y + pixel.y) / static_cast<float>(texture->height)};
    }
};

struct GlyphKey {
    char32_t character;
    std::uint16_t quarterPixels; ///< the font size
    std::uint8_t outlineQuarterPixels;
    bool bold;
};

struct PlacedGlyph {
    Placement placement;
    Rect box; ///< in pixels from the pen, y upwards
};

/// Owns the textures. Glyphs and small images share atlas pages, so that text and art batch
/// together; large images get a texture each. Whatever is dropped is loaded again when next drawn.
/// Images are decoded on worker threads while the frame is painted, and are ready when it ends.
class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Drops textures if there are too many. Placements hold until the next call, or trim().
    void beginFrame();
    /// Waits for the images that this frame began to decode, and hands their pixels to their
    /// textures. One that cannot be decoded is reported and draws nothing.
    void endFrame();

    /// Each level halves the image's size. The place is known at once, from the file's header.
    Placement image(ImageFile& file, int level);
    PlacedGlyph glyph(GlyphKey key);
    /// A white pixel, for plain fills.
    Placement white();

    /// Drops the textures that are neither on the screen nor hold an image that is in use.
    void trim();
    std::size_t bytes() const;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
    };
    struct Glyph {
        TextureSlot slot;
        Rect box;
    };

    struct Decoding;
    struct Space {
        std::shared_ptr<Texture> texture;
        int x;
        int y;
    };

    Placement use(const TextureSlot& slot) const;
    /// Room on an atlas page for a bitmap with a border of one pixel, whose corner lies inside it.
    Space reserve(int width, int height);
    TextureSlot pack(Bitmap bordered);
    std::shared_ptr<Texture> keepAlone(int width, int height);
    void dropIdleLargeTextures();

    std::vector<Page> mPages;
    std::vector<std::shared_ptr<Texture>> mLarge;
    std::unordered_map<std::uint64_t, Glyph> mGlyphs;
    TextureSlot mWhite;
    std::uint64_t mFrame = 0;
    std::size_t mPagesOfOneFrame = 0;
    bool mJustRepacked = false;
    std::unique_ptr<Decoding> mDecoding;
};

} // namespace qz::engine
