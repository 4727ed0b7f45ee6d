/*
 * Opens a typeface with FreeType and turns characters into pen advances and coverage bitmaps. The
 * constructor tries the folders in turn until Face::open() succeeds, and get() keeps one font for
 * each weight. advance() works in unscaled font units and caches its results, so it does not
 * depend on the size that render() last set on the shared face.
 */
#include "engine/font.h"

#include "core/trap.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <cmath>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

namespace qz::engine {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts/opentype/noto/",
                                        "/usr/share/fonts/noto-cjk/",
                                        "/usr/share/fonts/google-noto-cjk/"};
/// The collection holds Japanese, Korean, then Simplified Chinese forms.
constexpr FT_Long kSimplifiedChineseFace = 2;

/// Reads the font file piece by piece, as FreeType asks. Mapping the file instead would leave
/// most of its 20 MB resident: glyphs lie scattered over the whole file, and each read of a
/// mapped page brings its neighbours in with it.
unsigned long readFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                           unsigned long count) {
    // A count of 0 is FreeType's request to seek, where a result other than 0 means failure. For a
    // real read the result is the number of bytes, so an error is reported below as 0 bytes.
    if (count == 0)
        return offset > stream->size ? 1 : 0;
    const ssize_t read = pread(stream->descriptor.value, buffer, count, static_cast<off_t>(offset));
    return read < 0 ? 0 : static_cast<unsigned long>(read);
}

FT_F26Dot6 toFixed(float pixels) {
    // FreeType measures in 64ths of a pixel: 1.5 becomes 96.
    return std::lround(pixels * 64);
}

GlyphPicture toPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphPicture picture{Bitmap(static_cast<int>(source.width), static_cast<int>(source.rows)),
                         glyph.left, glyph.top};
    for (int y = 0; y < picture.bitmap.height; ++y) {
        for (int x = 0; x < picture.bitmap.width; ++x) {
            // Rows lie `pitch` bytes apart, which may be more than the width.
            const int coverage = source.buffer[y * source.pitch + x];
            picture.bitmap.at(x, y) = {coverage, coverage, coverage, coverage};
        }
    }
    return picture;
}

} // namespace

struct Font::Face {
    ~Face() {
        // The order matters: the stroker belongs to the library, and closing the library also
        // closes the face, which reads through the stream. The file therefore goes last.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
        closeFile();
    }

    bool open(const std::string& file) {
        // Lets go of the file of a failed attempt, so open() can be called for one folder after
        // another.
        closeFile();
        stream = {};
        stream.descriptor.value = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        const off_t size =
            stream.descriptor.value < 0 ? -1 : lseek(stream.descriptor.value, 0, SEEK_END);
        // Covers a file that did not open, whose size is set to -1, as well as an empty one.
        if (size <= 0)
            return false;
        stream.size = static_cast<unsigned long>(size);
        stream.read = readFontFile;
        FT_Open_Args arguments{};
        arguments.flags = FT_OPEN_STREAM;
        // FreeType keeps this pointer, so the stream must stay where it is for as long as the face
        // is open.
        arguments.stream = &stream;
        return FT_Open_Face(library, &arguments, kSimplifiedChineseFace, &face) == 0;
    }

    void closeFile() {
        if (stream.descriptor.value >= 0)
            ::close(static_cast<int>(stream.descriptor.value));
        stream.descriptor.value = -1;
    }

    FT_Library library = nullptr;
    FT_StreamRec stream{.descriptor = {.value = -1}};
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // The size now set on the face, in 64ths of a pixel; 0 before the first render().
    FT_F26Dot6 size = 0;
    std::unordered_map<char32_t, float> advances;
};

Font& Font::get(bool bold) {
    if (bold) {
        // Made on the first call for this weight. If the constructor throws, the next call tries
        // again.
        static Font heavy("NotoSansCJK-Bold.ttc");
        return heavy;
    }
    static Font regular("NotoSansCJK-Regular.ttc");
    return regular;
}

Font::Font(const std::string& fileName) : mFace(std::make_unique<Face>()) {
    require(FT_Init_FreeType(&mFace->library) == 0 &&
                FT_Stroker_New(mFace->library, &mFace->stroker) == 0,
            "FreeType does not start");
    for (const char* folder : kFontFolders) {
        if (mFace->open(folder + fileName))
            return;
    }
    fail("the font " + fileName + " is missing: install fonts-noto-cjk");
}

Font::~Font() = default;

float Font::advance(char32_t character) {
    const auto [entry, isNew] = mFace->advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled advances are in font units, so dividing by the units of the em square gives the
        // advance at size 1: 500 of 1000 units is 0.5.
        FT_Get_Advance(mFace->face, FT_Get_Char_Index(mFace->face, character), FT_LOAD_NO_SCALE,
                       &units);
        entry->second = static_cast<float>(units) / mFace->face->units_per_EM;
    }
    return entry->second;
}

GlyphPicture Font::render(char32_t character, float pixelSize, float outline) {
    const FT_F26Dot6 size = toFixed(pixelSize);
    // Sets the size just when it changes. At 72 dots per inch a point equals a pixel, so the size
    // can be passed as it is.
    if (std::exchange(mFace->size, size) != size)
        FT_Set_Char_Size(mFace->face, 0, size, 72, 72);

    FT_Glyph glyph = nullptr;
    // Embedded bitmaps are refused because the stroker needs an outline. A character that does not
    // load gives an empty picture.
    if (FT_Load_Char(mFace->face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(mFace->face->glyph, &glyph) != 0)
        return {};
    if (outline > 0) {
        FT_Stroker_Set(mFace->stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, which is filled when rendered and so yields the
        // whole grown shape, not a ring.
        FT_Glyph_StrokeBorder(&glyph, mFace->stroker, false, true);
    }
    GlyphPicture picture;
    // On success the bitmap takes the outline's place in `glyph`; on failure the outline stays.
    // Either way one FT_Done_Glyph() frees it.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        picture = toPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace qz::engine
