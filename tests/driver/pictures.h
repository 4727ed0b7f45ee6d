#pragma once

#include "engine/bitmap.h"

#include <string>
#include <vector>

namespace qz::driver {

struct Picture {
    std::string caption;
    engine::Bitmap bitmap;
};

/// Screenshots at half their size, side by side in rows, each under its caption. It draws, so it
/// needs a window.
engine::Bitmap contactSheet(const std::vector<Picture>& pictures);

/// Creates the folders that lead to the file.
void savePicture(const engine::Bitmap& bitmap, const std::string& file);

/// Writes contact sheets of all screenshots below the folder into it, and returns their names.
std::vector<std::string> writeGallerySheets(const std::string& folder);

} // namespace qz::driver
