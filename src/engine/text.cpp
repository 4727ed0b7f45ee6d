/*
 * Turns styled runs into lines of placed glyphs. appendPieces decodes each run into measured
 * pieces, breakLines groups them into lines, and the TextLayout constructor then aligns the lines
 * and places their glyphs. Lines only view the pieces, so the vector of pieces must stay unchanged
 * until the glyphs are placed. measureText takes the same path, so its sizes agree with what is
 * laid out.
 */
#include "engine/text.h"

#include "engine/font.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace qz::engine {
namespace {

constexpr float kLineHeightInEms = 1.25f;
/// The middle of a Chinese character lies this far above the baseline.
constexpr float kMiddleInEms = 0.38f;
// Sums of float widths may differ in the last digits; without this slack a text could wrap at its
// own measured width.
constexpr float kWidthTolerance = 0.01f;
constexpr int kBlanksInTab = 4;
constexpr char32_t kInvalid = U'\uFFFD';
// Stands for a picture. It lies above kFirstWideCharacter, so a line may break on either side of a
// picture, punctuation permitting.
constexpr char32_t kPicture = U'\uFFFC';
constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…％,.!?:;)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";

/// A character or picture with the room that it takes.
struct Piece {
    char32_t character;
    std::size_t run;
    float width;
    float ascent;
    float descent;
};

// `pieces` is never empty: even an empty line holds its line break, which gives it a height.
struct Line {
    std::span<const Piece> pieces;
    float width = 0;
};

// Takes one UTF-8 character off the front of `text`, which must not be empty. The leading one bits
// of the first byte give the length: E4 B8 AD starts with three, keeps 4 from the lead, and grows
// to 0x138 and then 0x4E2D.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kInvalid;
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text` and starts the next character: E4 B8 41 gives
        // kInvalid, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kInvalid;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void appendPieces(const TextRun& run, std::size_t index, std::vector<Piece>& pieces) {
    if (!run.image.empty()) {
        // A picture stands on the baseline, so all of its height is ascent.
        pieces.push_back({kPicture, index, run.image.size().width, run.image.size().height, 0});
        return;
    }
    const float height = lineHeight(run.style);
    // At size 22 the line height is 28, the ascent round(14 + 8.36) = 22 and the descent 6.
    const float ascent = std::round(height / 2 + run.style.size * kMiddleInEms);
    for (std::string_view rest = run.text; !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        const auto widthOf = [&](char32_t shown) {
            return Font::get(run.style.bold).advance(shown) * run.style.size;
        };
        // A line break has no width but keeps its height, for the sake of empty lines. A tab
        // becomes a single wide blank, and other control characters, such as "\r", are dropped.
        if (character == U'\n')
            pieces.push_back({character, index, 0, ascent, height - ascent});
        else if (character == U'\t')
            pieces.push_back({U' ', index, widthOf(U' ') * kBlanksInTab, ascent, height - ascent});
        else if (character >= U' ')
            pieces.push_back({character, index, widthOf(character), ascent, height - ascent});
    }
}

/// Chinese breaks anywhere but next to some punctuation; other words stay whole.
bool mayBreakBetween(char32_t before, char32_t after) {
    // Refusing a break before a blank keeps blanks at the end of the line, where breakLines trims
    // them.
    if (after == U' ' || kNeverFirst.find(after) != kNeverFirst.npos ||
        kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

/// How many of the pieces go on the next line; at least one.
std::size_t countFitting(std::span<const Piece> pieces, float wrapWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const char32_t character = pieces[i].character;
        if (character == U'\n')
            return i + 1;
        width += pieces[i].width;
        // The first piece is accepted even if it is too wide; otherwise breakLines would never
        // advance.
        if (i == 0 || wrapWidth <= 0)
            continue;
        if (mayBreakBetween(pieces[i - 1].character, character))
            lastBreak = i;
        // A blank may hang over the edge. With pieces 10 wide and a wrap width of 50, "abc defg"
        // overflows at "e" and goes back to the break before "d". A word with no break before it
        // is cut here.
        if (width > wrapWidth + kWidthTolerance && character != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return pieces.size();
}

std::vector<Line> breakLines(std::span<const Piece> pieces, float wrapWidth) {
    std::vector<Line> lines;
    while (!pieces.empty()) {
        // The count includes trailing blanks, so `pieces` must move past them before the line is
        // trimmed.
        Line line{pieces.first(countFitting(pieces, wrapWidth))};
        pieces = pieces.subspan(line.pieces.size());
        // The blanks at which a line wraps take no room.
        while (!pieces.empty() && line.pieces.size() > 1 && line.pieces.back().character == U' ')
            line.pieces = line.pieces.first(line.pieces.size() - 1);
        for (const Piece& piece : line.pieces)
            line.width += piece.width;
        lines.push_back(line);
    }
    // A text that ends in a line break gets one more, empty line. It borrows the break's piece for
    // its height.
    if (!lines.empty() && lines.back().pieces.back().character == U'\n')
        lines.push_back({lines.back().pieces.last(1)});
    return lines;
}

} // namespace

TextLayout::TextLayout(std::vector<TextRun> runs, const TextFlow& flow) : mRuns(std::move(runs)) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < mRuns.size(); ++i)
        appendPieces(mRuns[i], i, pieces);
    // The widest line must be known before any glyph is placed, because alignment shares out the
    // room that the other lines leave.
    const std::vector<Line> lines = breakLines(pieces, flow.wrapWidth);
    for (const Line& line : lines)
        mSize.width = std::max(mSize.width, line.width);

    for (const Line& line : lines) {
        float ascent = 0;
        float descent = 0;
        for (const Piece& piece : line.pieces) {
            ascent = std::max(ascent, piece.ascent);
            descent = std::max(descent, piece.descent);
        }
        if (mLineCount++ > 0)
            mSize.height += flow.lineSpacing;
        // mSize.height still holds only the lines above. At size 22 without spacing, the baselines
        // lie at -22 and -50.
        Vec2 pen((mSize.width - line.width) * alignmentShare(flow.align), -mSize.height - ascent);
        for (const Piece& piece : line.pieces) {
            // Blanks and line breaks draw nothing, but still move the pen.
            if (piece.character > U' ')
                mGlyphs.push_back({piece.character, pen, piece.run});
            pen.x += piece.width;
        }
        mSize.height += ascent + descent;
    }
}

// Only the size and weight of the style count; an outline adds nothing.
Size measureText(std::string_view text, const TextStyle& style, double wrapWidth) {
    return TextLayout({{std::string(text), style}}, {static_cast<float>(wrapWidth)}).size();
}

float lineHeight(const TextStyle& style) {
    return std::round(style.size * kLineHeightInEms);
}

} // namespace qz::engine
