#pragma once

#include "engine/bitmap.h"

#include <memory>

namespace qz::engine {

/// A glyph in white, with its coverage premultiplied.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0; ///< from the pen to the bitmap's upper left corner, in pixels
    int top = 0;
};

/// One weight of the game's typeface, opened on first use. Throws when it is not installed.
class Font {
public:
    static Font& get(bool bold);
    ~Font();

    /// How far the pen moves, for a font size of 1.
    float advance(char32_t character);
    /// An outline above 0 gives the glyph grown by that many pixels.
    GlyphPicture render(char32_t character, float pixelSize, float outline);

private:
    struct Face;
    explicit Font(const std::string& fileName);

    std::unique_ptr<Face> mFace;
};

} // namespace qz::engine
