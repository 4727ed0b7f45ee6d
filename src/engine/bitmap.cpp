#include "engine/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace qz::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface checked(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

void copyRgb(const std::uint8_t* source, Color* target, int count) {
    for (const Color* end = target + count; target != end; ++target, source += 3)
        *target = {source[0], source[1], source[2]};
}

} // namespace

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

Bitmap Bitmap::load(const std::string& file) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    Surface surface = checked(source ? IMG_Load_RW(source, SDL_TRUE) : nullptr);
    // SDL takes as long to widen RGB pixels as to decode them, so that case is copied by hand.
    const bool isPlainRgb =
        surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get());
    if (!isPlainRgb && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        if (isPlainRgb)
            copyRgb(row, &bitmap.at(0, y), bitmap.width);
        else
            std::memcpy(&bitmap.at(0, y), row, sizeof(Color) * bitmap.width);
    }
    return bitmap;
}

void Bitmap::prepareLoading() {
    // Each decoder readies itself on first use, which is not safe to do on two threads.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_TIF | IMG_INIT_WEBP);
}

void Bitmap::endLoadingOnThisThread() {
    // Such as the text of the last error, which SDL frees by itself only on its own threads.
    SDL_TLSCleanup();
}

void Bitmap::savePng(const std::string& file) const {
    // The surface only borrows the pixels, and saving does not change them.
    const Surface surface = checked(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file + ": " + SDL_GetError());
}

} // namespace qz::engine
