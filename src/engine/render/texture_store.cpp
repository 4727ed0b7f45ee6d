#include "engine/render/texture_store.h"

#include "engine/assets.h"
#include "engine/font.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace qz::engine {
namespace {

constexpr int kPageSide = 2048;
constexpr std::size_t kMostPages = 2;
constexpr int kLargestPackedArea = 512 * 512;
constexpr int kLongestPackedSide = 1024;
constexpr int kShelfStep = 8;
constexpr std::size_t kLargeTextureBudget = 24 << 20;

void premultiply(Bitmap& bitmap) {
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a == 255)
            continue;
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

Bitmap halved(const Bitmap& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int lower = std::min(2 * y + 1, source.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, source.width - 1);
            const Color a = source.at(2 * x, 2 * y);
            const Color b = source.at(right, 2 * y);
            const Color c = source.at(2 * x, lower);
            const Color d = source.at(right, lower);
            half.at(x, y) = {(a.r + b.r + c.r + d.r + 2) / 4, (a.g + b.g + c.g + d.g + 2) / 4,
                             (a.b + b.b + c.b + d.b + 2) / 4, (a.a + b.a + c.a + d.a + 2) / 4};
        }
    }
    return half;
}

/// The bitmap within a transparent border of one pixel.
Bitmap padded(const Bitmap& source) {
    Bitmap result(source.width + 2, source.height + 2);
    for (int y = 0; y < source.height; ++y)
        std::copy_n(source.pixels.data() + y * source.width, source.width, &result.at(1, y + 1));
    return result;
}

/// The bitmap with its edges repeated once, so that filtering never reaches its neighbours.
Bitmap extruded(const Bitmap& source) {
    Bitmap result = padded(source);
    for (int y = 1; y <= source.height; ++y) {
        result.at(0, y) = result.at(1, y);
        result.at(source.width + 1, y) = result.at(source.width, y);
    }
    std::copy_n(&result.at(0, 1), result.width, &result.at(0, 0));
    std::copy_n(&result.at(0, source.height), result.width, &result.at(0, source.height + 1));
    return result;
}

Bitmap decode(const ImageFile& file, int level) {
    Bitmap bitmap = Bitmap::load(file.diskFile);
    if (Size(bitmap.width, bitmap.height) != file.size)
        throw std::runtime_error("changed its size while in use");
    premultiply(bitmap);
    for (int i = 0; i < level; ++i)
        bitmap = halved(bitmap);
    return bitmap;
}

bool isSmall(const Bitmap& bitmap) {
    return bitmap.width * bitmap.height <= kLargestPackedArea &&
           std::max(bitmap.width, bitmap.height) <= kLongestPackedSide;
}

} // namespace

void TextureStore::beginFrame() {
    // Start the atlas afresh when it has grown too far, unless one frame alone needs that much.
    if (std::exchange(mJustRepacked, false))
        mPagesOfOneFrame = mPages.size();
    if (mPages.size() > std::max(kMostPages, mPagesOfOneFrame)) {
        mPages.clear();
        mGlyphs.clear();
        mJustRepacked = true;
    }
    dropIdleLargeTextures();
    ++mFrame;
}

void TextureStore::dropIdleLargeTextures() {
    std::size_t total = 0;
    for (const auto& texture : mLarge)
        total += texture->bytes();
    while (total > kLargeTextureBudget) {
        const auto oldest = std::min_element(mLarge.begin(), mLarge.end(), [](auto& a, auto& b) {
            return a->lastFrame < b->lastFrame;
        });
        if ((*oldest)->lastFrame == mFrame)
            return;
        total -= (*oldest)->bytes();
        mLarge.erase(oldest);
    }
}

Placement TextureStore::use(const TextureSlot& slot) const {
    Texture* texture = slot.texture.lock().get();
    if (texture)
        texture->lastFrame = mFrame;
    return {texture, slot.corner};
}

Placement TextureStore::image(ImageFile& file, int level) {
    TextureSlot& slot = file.slots[static_cast<std::size_t>(level)];
    if (slot.texture.expired() && !file.undecodable) {
        try {
            Bitmap bitmap = decode(file, level);
            slot = isSmall(bitmap) ? pack(extruded(bitmap)) : keepAlone(std::move(bitmap));
            slot.texture.lock()->users.push_back(file.weak_from_this());
        } catch (const std::runtime_error& error) {
            file.undecodable = true;
            Director::current().assets().report(file.path, error.what());
        }
    }
    return use(slot);
}

PlacedGlyph TextureStore::glyph(GlyphKey key) {
    Glyph& glyph = mGlyphs[std::bit_cast<std::uint64_t>(key)];
    if (glyph.slot.texture.expired()) {
        const GlyphPicture picture = Font::get(key.bold).render(
            key.character, key.quarterPixels / 4.f, key.outlineQuarterPixels / 4.f);
        const Bitmap& bitmap = picture.bitmap;
        // The box takes in a margin, so that a scaled glyph keeps its soft edge.
        glyph.box = {picture.left - 1, picture.top - bitmap.height - 1, bitmap.width + 2,
                     bitmap.height + 2};
        glyph.slot = pack(padded(padded(bitmap)));
    }
    return {use(glyph.slot), glyph.box};
}

Placement TextureStore::white() {
    if (mWhite.texture.expired()) {
        mWhite = pack(Bitmap(3, 3, kWhite));
        mWhite.corner += {0.5, 0.5};
    }
    return use(mWhite);
}

/// The slot's corner lies inside the bitmap's border of one pixel.
TextureSlot TextureStore::pack(Bitmap bordered) {
    const int height = (bordered.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto suits = [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= height + height / 4 &&
               shelf.used + bordered.width <= kPageSide;
    };
    for (std::size_t i = 0;; ++i) {
        if (i == mPages.size())
            mPages.push_back({std::make_shared<Texture>(kPageSide, kPageSide), {}});
        std::vector<Shelf>& shelves = mPages[i].shelves;
        auto shelf = std::find_if(shelves.begin(), shelves.end(), suits);
        if (shelf == shelves.end()) {
            const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
            if (y + height > kPageSide)
                continue;
            shelf = shelves.insert(shelves.end(), {y, height, 0});
        }
        const int x = std::exchange(shelf->used, shelf->used + bordered.width);
        mPages[i].texture->pending.push_back({x, shelf->y, std::move(bordered)});
        return {mPages[i].texture, {x + 1, shelf->y + 1}};
    }
}

TextureSlot TextureStore::keepAlone(Bitmap bitmap) {
    mLarge.push_back(std::make_shared<Texture>(bitmap.width, bitmap.height));
    mLarge.back()->pending.push_back({0, 0, std::move(bitmap)});
    return {mLarge.back(), {}};
}

void TextureStore::trim() {
    const auto unused = [this](const std::shared_ptr<Texture>& texture) {
        std::erase_if(texture->users, [](const auto& user) { return user.expired(); });
        return texture->users.empty() && texture->lastFrame != mFrame;
    };
    std::erase_if(mLarge, unused);
    std::erase_if(mPages, [&](const Page& page) { return unused(page.texture); });
    std::erase_if(mGlyphs, [](const auto& entry) { return entry.second.slot.texture.expired(); });
}

std::size_t TextureStore::bytes() const {
    std::size_t total = 0;
    for (const Page& page : mPages)
        total += page.texture->bytes();
    for (const auto& texture : mLarge)
        total += texture->bytes();
    return total;
}

} // namespace qz::engine
