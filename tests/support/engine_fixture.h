/*
 * Prints the engine's points and colors readably in GoogleTest's messages, and gives tests a
 * director that they step by hand over assets they write themselves.
 */
#pragma once

#include "engine/director.h"
#include "platform/files.h"
#include "support/temp_dir.h"

#include <cmath>
#include <ostream>

namespace qz::engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// The unary plus makes each channel print as a number even where its type is a character.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

} // namespace qz::engine

namespace qz::test {

/// A director over an empty folder of assets, which the test fills.
class Stage {
public:
    static constexpr double kFrame = 1.0 / 60;

    engine::Node& scene() const { return director.scene(); }

    /// Steps whole frames.
    void advance(double seconds) {
        // Rounds to the nearest frame: 0.5 seconds make 30, and less than half a frame makes none.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
            director.step(kFrame);
    }

    void writeAsset(const std::string& path, std::string_view bytes) const {
        platform::files::writeFile(assets / path, bytes);
    }

    void writeImage(const std::string& path, const engine::Bitmap& bitmap) const {
        writeAsset(path, "");
        bitmap.savePng(assets / path);
    }

    // Declared before the director, whose lookup reads it, so that it is made first and destroyed
    // last.
    TempDir assets;
    engine::Director director{[this](const std::string& path) {
        return std::filesystem::exists(assets / path) ? assets / path : std::string();
    }};
};

} // namespace qz::test
