#pragma once

#include "assets/templates.h"

namespace qz::assets {

struct ImageRecipe {
    std::optional<Pair> size;
    std::vector<Layer> layers;
    /// The 9-slice borders "left top right bottom", or empty.
    std::string insets;
};

/// Reads "[WxH] layer + layer ...".
ImageRecipe parseImageRecipe(const Words& words);

/// The bytes of a PNG file.
std::string drawImage(const ImageRecipe& recipe, const Templates& templates);

struct SheetEntry {
    std::string label;
    std::string png;
};

/// A contact sheet of the images, as the bytes of a PNG file.
std::string drawSheet(const std::vector<SheetEntry>& entries, int cellSize);

} // namespace qz::assets
