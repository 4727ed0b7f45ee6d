/*
 * Lays text out when something about it changes, so that drawing only has to place the finished
 * layout. The setters of Label end in layOut, which rebuilds mLayout and then the node's size from
 * it and the box. mPlain tells where the runs come from: plain text is built anew from mText and
 * mStyle, while markup keeps the runs it was given. AtlasLabel needs no layout, as its characters
 * all take one cell of a sheet.
 */
#include "engine/label.h"

#include "engine/painter.h"

#include <algorithm>

namespace qz::engine {

Label::Label(std::string_view text, const TextStyle& style) : mStyle(style) {
    setAnchor(kAnchorCentre);
    setText(text);
}

void Label::setText(std::string_view text) {
    // After markup the same words are laid out again, because their runs may still carry other
    // styles.
    if (mPlain && text == mText)
        return;
    mPlain = true;
    mText = text;
    layOut({});
}

void Label::setMarkup(std::string_view markup) {
    setRuns(parseMarkup(markup, mStyle));
}

void Label::setRuns(std::vector<TextRun> runs) {
    mPlain = false;
    mText.clear();
    for (const TextRun& run : runs)
        mText += run.text;
    layOut(std::move(runs));
}

void Label::setStyle(const TextStyle& style) {
    // std::exchange stores the new style and yields the old one, so setting an equal style costs
    // no layout.
    if (std::exchange(mStyle, style) != style)
        layOut(mLayout.runs());
}

void Label::setColor(Color color) {
    TextStyle style = mStyle;
    style.color = color;
    setStyle(style);
}

void Label::setFontSize(double size) {
    TextStyle style = mStyle;
    style.size = static_cast<float>(size);
    setStyle(style);
}

void Label::setBox(Size box) {
    mBox = box;
    layOut(mLayout.runs());
}

void Label::setAlign(Align align, VerticalAlign vertical) {
    mAlign = align;
    mVerticalAlign = vertical;
    layOut(mLayout.runs());
}

void Label::setLineSpacing(double spacing) {
    mLineSpacing = static_cast<float>(spacing);
    layOut(mLayout.runs());
}

void Label::setWraps(bool wraps) {
    mWraps = wraps;
    layOut(mLayout.runs());
}

void Label::layOut(std::vector<TextRun> runs) {
    if (mPlain)
        runs = {{mText, mStyle}};
    mLayout = TextLayout(std::move(runs), {mWraps ? mBox.width : 0, mAlign, mLineSpacing});
    // A box of 300 by 0 around text of 120 by 40 gives a node of 300 by 40.
    setSize({mBox.width > 0 ? mBox.width : textSize().width,
             mBox.height > 0 ? mBox.height : textSize().height});
}

float Label::shrinkFactor() const {
    const bool tooWide = !mWraps && mBox.width > 0 && textSize().width > mBox.width;
    // Text 400 wide in a box of 300 gives 0.75. The factor is never above 1, so short text is not
    // enlarged.
    return tooWide ? mBox.width / textSize().width : 1;
}

void Label::draw(Painter& painter) {
    const float factor = shrinkFactor();
    const float spareWidth = size().width - textSize().width * factor;
    const float spareHeight = size().height - textSize().height * factor;
    // Without a box height, spare height comes only from shrinking and is split evenly. Text of
    // 400 by 40 in a box 300 wide shrinks to a height of 30, so its top lies at 40 - 5 = 35.
    const float above = mBox.height > 0 ? alignmentShare(mVerticalAlign) : 0.5f;
    const Vec2 topLeft(spareWidth * alignmentShare(mAlign), size().height - spareHeight * above);
    painter.transformBy(Transform::placement(topLeft, {factor, factor}, 0));
    painter.drawText(mLayout, {});
}

AtlasLabel::AtlasLabel(std::string_view text, std::string_view sheetPath, Size cell, char first)
    : mSheet(sheetPath), mCell(cell), mFirst(first) {
    setText(text);
}

void AtlasLabel::setText(std::string_view text) {
    mText = text;
    setSize({mCell.width * static_cast<float>(mText.size()), mCell.height});
}

void AtlasLabel::draw(Painter& painter) {
    if (mCell.width < 1)
        return;
    // At least one column, since the index is divided by this number below, even if the sheet is
    // narrower than a cell.
    const int columns = std::max(static_cast<int>(mSheet.size().width / mCell.width), 1);
    Vec2 pen;
    for (const char character : mText) {
        // With ' ' as the first character and 10 columns, '9' has index 57 - 32 = 25, which is
        // column 5 of row 2. Characters before the first draw nothing, but the pen still moves on.
        if (const int index = character - mFirst; index >= 0) {
            const Vec2 corner(static_cast<float>(index % columns) * mCell.width,
                              static_cast<float>(index / columns) * mCell.height);
            painter.drawImage(mSheet.cut({corner, mCell}), {pen, mCell});
        }
        pen.x += mCell.width;
    }
}

} // namespace qz::engine
