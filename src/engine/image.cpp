/*
 * Pairs a shared file record with a region of it, so cutting an image narrows the region and
 * copies no pixels.
 */
#include "engine/image.h"

#include "engine/assets.h"

#include <cmath>

namespace qz::engine {

Image::Image(std::string_view path) {
    if (path.empty())
        return;
    mFile = Director::current().assets().image(std::string(path));
    mRegion = {{}, mFile->size};
}

Image Image::cut(const Rect& part) const {
    Image piece = *this;
    // The part counts from this piece's own corner and cannot reach beyond it: 100 pixels from x =
    // 50 of a 100 wide image leave 50.
    piece.mRegion = Rect(mRegion.origin() + part.origin(), part.size()).intersection(mRegion);
    return piece;
}

const std::string& Image::path() const {
    static const std::string kNone;
    return mFile ? mFile->path : kNone;
}

Insets Image::insets() const {
    if (hasInsets())
        return *mFile->insets;
    const float across = std::floor(mRegion.width / 3);
    const float down = std::floor(mRegion.height / 3);
    return {across, down, across, down};
}

bool Image::hasInsets() const {
    // Stored borders apply to the full size, so a smaller cut falls back to thirds.
    return mFile && mFile->insets && size() == mFile->size;
}

} // namespace qz::engine
