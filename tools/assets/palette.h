#pragma once

#include "assets/source.h"

#include <array>

namespace qz::assets {

enum class Shade { Light, Main, Dark, Edge };

/// The named colours. Any "#rrggbb" is a colour too, whose shades are derived.
class Palette {
public:
    Palette(std::string_view text, const std::string& fileName);

    std::string shade(const std::string& color, Shade shade) const;

private:
    std::map<std::string, std::array<std::string, 4>> mShades;
};

/// Red, green and blue of "#rrggbb", 0 to 255.
std::array<int, 3> channels(const std::string& color);
/// The "#rrggbb" that lies `amount` of the way between two others.
std::string mixColors(const std::string& from, const std::string& to, double amount);

} // namespace qz::assets
