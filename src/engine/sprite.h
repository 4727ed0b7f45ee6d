#pragma once

#include "engine/image.h"
#include "engine/node.h"

#include <optional>

namespace qz::engine {

/// A picture, anchored at its centre. It takes its image's size; setSize stretches it.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view path);
    /// `region` is in pixels from the image's upper left corner.
    Sprite(std::string_view path, const Rect& region);
    explicit Sprite(Image image);

    const Image& image() const { return mImage; }
    /// Also takes the new image's size.
    void setImage(std::string_view path);
    void setImage(Image image);

protected:
    void draw(Painter& painter) override;

private:
    Image mImage;
};

/// A picture whose borders keep their size while its middle stretches; anchored at its centre.
class NineSlice : public Node {
public:
    explicit NineSlice(std::string_view path);
    NineSlice(std::string_view path, Size size);

    const Image& image() const { return mImage; }
    /// Keeps the node's size.
    void setImage(Image image) { mImage = std::move(image); }
    /// Overrides the image's own borders.
    void setInsets(const Insets& insets) { mInsets = insets; }

protected:
    void draw(Painter& painter) override;

private:
    Image mImage;
    std::optional<Insets> mInsets;
};

/// A sprite of which only a percentage shows. It starts at 0.
class ProgressSprite : public Sprite {
public:
    enum class Kind {
        Radial,     ///< clockwise from twelve o'clock
        Horizontal, ///< from the left
        Vertical,   ///< from the bottom
    };

    ProgressSprite(std::string_view path, Kind kind);

    double percent() const { return mPercent; }
    /// Clamped to 0 to 100.
    void setPercent(double percent);
    /// Fills the other way: anticlockwise, from the right, or from the top.
    void setReversed(bool reversed) { mReversed = reversed; }

protected:
    void draw(Painter& painter) override;

private:
    void drawBar(Painter& painter) const;
    void drawSweep(Painter& painter) const;

    Kind mKind;
    double mPercent = 0;
    bool mReversed = false;
};

/// An action for a ProgressSprite.
Action progressFromTo(double seconds, double fromPercent, double toPercent);

} // namespace qz::engine
