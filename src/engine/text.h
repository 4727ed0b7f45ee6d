#pragma once

#include "engine/geometry.h"
#include "engine/image.h"

#include <string>
#include <string_view>
#include <vector>

namespace qz::engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// How much of the spare room lies before the content: none, half or all.
constexpr float alignmentShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
}
constexpr float alignmentShare(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Centre ? 0.5f : 1;
}

/// There is one typeface, in two weights.
struct TextStyle {
    float size = 22;
    Color color = kWhite;
    bool bold = false;
    float outline = 0; ///< how far the outline reaches beyond the glyph, in points
    Color outlineColor{12, 12, 28};

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in one style, or, when `image` is not empty, a picture that flows with the text.
struct TextRun {
    std::string text;
    TextStyle style = {};
    Image image = {};
};

/// Splits markup such as "plain </{color:255,212,0,255;size:24}gold/>" into runs. What a segment
/// leaves out comes from `defaults`; a malformed segment stays as plain text.
std::vector<TextRun> parseMarkup(std::string_view markup, const TextStyle& defaults);

struct TextFlow {
    float wrapWidth = 0; ///< 0: lines break only at "\n"
    Align align = Align::Left;
    float lineSpacing = 0; ///< extra points between lines
};

/// Text broken into lines and measured; it needs no window. Runs of blanks are kept.
class TextLayout {
public:
    /// Positions are on the baseline, from the upper left corner of the block (so y is negative).
    struct Glyph {
        char32_t character;
        Vec2 position;
        std::size_t run;
    };

    TextLayout() = default;
    explicit TextLayout(std::vector<TextRun> runs, const TextFlow& flow = {});

    /// The widest line by the height of all lines; (0, 0) without text. Lines are aligned within
    /// it.
    Size size() const { return mSize; }
    int lineCount() const { return mLineCount; }
    const std::vector<TextRun>& runs() const { return mRuns; }
    const std::vector<Glyph>& glyphs() const { return mGlyphs; }

private:
    std::vector<TextRun> mRuns;
    std::vector<Glyph> mGlyphs;
    Size mSize;
    int mLineCount = 0;
};

Size measureText(std::string_view text, const TextStyle& style, double wrapWidth = 0);
/// The height of one line of text in that style.
float lineHeight(const TextStyle& style);

} // namespace qz::engine
