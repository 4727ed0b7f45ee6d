/*
 * Resolves a colour and a shade to "#rrggbb" text. A name from the palette text gives its stored
 * shade as written, while other input must be a hex colour and is mixed towards white or a
 * near-black.
 */
#include "assets/palette.h"

#include <algorithm>
#include <cmath>

namespace qz::assets {

Palette::Palette(std::string_view text, const std::string& fileName) {
    for (const Line& line : splitLines(text, fileName))
        at(line.place, [&] {
            const Words words = splitWords(line.text);
            if (words.size() != 5)
                throw Error("expected a name and four shades");
            // The four words stand in the order of the Shade enum, Light, Main, Dark, Edge,
            // because shade() uses the enum value as the index. A name that comes again replaces
            // its earlier shades.
            mShades[words[0]] = {words[1], words[2], words[3], words[4]};
        });
}

std::string Palette::shade(const std::string& color, Shade shade) const {
    if (const auto found = mShades.find(color); found != mShades.end())
        return found->second.at(static_cast<std::size_t>(shade));
    switch (shade) {
    case Shade::Light:
        return mixColors(color, "#ffffff", 0.45);
    case Shade::Dark:
        return mixColors(color, "#000010", 0.55);
    case Shade::Edge:
        return mixColors(color, "#ffffff", 0.3);
    case Shade::Main:
        break;
    }
    // Mixing a colour with itself still checks it and gives lower-case digits, so "#FFAA00"
    // becomes "#ffaa00".
    return mixColors(color, color, 0);
}

std::array<int, 3> channels(const std::string& color) {
    if (color.size() != 7 || color[0] != '#' ||
        color.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw Error("'" + color + "' is not a colour");
    const int packed = std::stoi(color.substr(1), nullptr, 16);
    return {packed >> 16, (packed >> 8) & 0xff, packed & 0xff};
}

std::string mixColors(const std::string& from, const std::string& to, double amount) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    const auto first = channels(from);
    const auto second = channels(to);
    std::string color = "#";
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The clamp keeps each channel within 0 to 255, so two digits suffice: 0 to 255 at 0.45 is
        // 114.75, rounded to 115, written "73".
        const double mixed = std::lerp(first[i], second[i], std::clamp(amount, 0.0, 1.0));
        const auto value = static_cast<std::size_t>(std::lround(mixed));
        color += kDigits[value / 16];
        color += kDigits[value % 16];
    }
    return color;
}

} // namespace qz::assets
