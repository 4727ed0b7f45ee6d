#pragma once

#include "assets/source.h"

#include <mutex>

namespace qz::assets {

/// The icons of an Iconify JSON file. It is large, so it is read only when first asked.
class IconSet {
public:
    explicit IconSet(std::filesystem::path file) : mFile(std::move(file)) {}

    /// SVG shapes in a square of 512, which take the fill of their parent.
    const std::string& shapes(const std::string& name) const;
    /// The names that hold any of the words.
    Words search(const Words& words) const;

private:
    const Variables& icons() const;

    std::filesystem::path mFile;
    mutable std::mutex mMutex;
    mutable Variables mIcons;
};

} // namespace qz::assets
