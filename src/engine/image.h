#pragma once

#include "engine/geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace qz::engine {

struct ImageFile;

/// An image file, or a region of one. Cheap to make and copy: only the file's header is read, and
/// the pixels are decoded when first drawn. One pixel is one point.
class Image {
public:
    Image() = default;
    /// An empty path gives an empty image. So does a missing or broken file, which is logged.
    explicit Image(std::string_view path);

    /// A part of this image, in pixels from its upper left corner.
    Image cut(const Rect& part) const;

    bool empty() const { return mRegion.empty(); }
    /// The path that was asked for, even if it failed to load.
    const std::string& path() const;
    Size size() const { return mRegion.size(); }
    const Rect& region() const { return mRegion; }
    /// The 9-slice borders stored in the file, or else a third of each side.
    Insets insets() const;
    /// Whether the file itself says that it is a 9-slice.
    bool hasInsets() const;

    ImageFile* file() const { return mFile.get(); }

private:
    std::shared_ptr<ImageFile> mFile;
    Rect mRegion;
};

} // namespace qz::engine
