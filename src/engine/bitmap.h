#pragma once

#include "engine/geometry.h"

#include <string>
#include <vector>

namespace qz::engine {

/// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = {0, 0, 0, 0});

    /// Both throw std::runtime_error with the reason. The format is told from the content.
    static Bitmap load(const std::string& file);
    /// Readies the decoders, after which load() may run on several threads at once.
    static void prepareLoading();
    /// Frees what load() keeps for the calling thread, which is about to end.
    static void endLoadingOnThisThread();
    void savePng(const std::string& file) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

} // namespace qz::engine
