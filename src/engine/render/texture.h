#pragma once

#include "engine/bitmap.h"

#include <memory>

namespace qz::engine {

/// Pixels for the graphics driver, with premultiplied alpha. They wait in `pending` until the
/// renderer uploads them, so everything before the renderer works without a context.
struct Texture : std::enable_shared_from_this<Texture> {
    struct Upload {
        int x;
        int y;
        Bitmap bitmap;
    };

    Texture(int columns, int rows) : width(columns), height(rows) {}

    std::size_t bytes() const { return sizeof(Color) * static_cast<std::size_t>(width * height); }

    int width;
    int height;
    std::vector<Upload> pending;
    unsigned glName = 0;
    std::uint64_t lastFrame = 0;            ///< when it was last drawn
    std::vector<std::weak_ptr<void>> users; ///< the image files whose pixels it holds
};

/// Where some pixels were put. The texture may be dropped between frames.
struct TextureSlot {
    std::weak_ptr<Texture> texture;
    Vec2 corner;
};

} // namespace qz::engine
