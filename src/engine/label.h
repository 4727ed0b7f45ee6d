#pragma once

#include "engine/node.h"
#include "engine/text.h"

namespace qz::engine {

/// Text, anchored at its centre. Its size follows the text at once, unless a box fixes it.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    /// The words without their styles.
    const std::string& text() const { return mText; }
    /// Plain text, never read as markup.
    void setText(std::string_view text);
    /// Text of several colours and sizes; the label's style fills in what the markup leaves out.
    void setMarkup(std::string_view markup);
    void setRuns(std::vector<TextRun> runs);

    /// A change of style applies to plain text now, and to markup that is set afterwards.
    const TextStyle& style() const { return mStyle; }
    void setStyle(const TextStyle& style);
    void setColor(Color color);
    void setFontSize(double size);

    /// Wraps at the box's width and aligns within the box. A side of 0 follows the text.
    void setBox(Size box);
    Size box() const { return mBox; }
    void setAlign(Align align, VerticalAlign vertical = VerticalAlign::Top);
    void setLineSpacing(double spacing);
    /// Off: text stays on its lines, and shrinks if it would be wider than the box.
    void setWraps(bool wraps);

    /// The extent of the text itself, whatever the box.
    Size textSize() const { return mLayout.size(); }
    int lineCount() const { return mLayout.lineCount(); }
    std::string shownText() const override { return mText; }

protected:
    void draw(Painter& painter) override;

private:
    void layOut(std::vector<TextRun> runs);
    float shrinkFactor() const;

    std::string mText;
    TextStyle mStyle;
    TextLayout mLayout;
    Size mBox;
    Align mAlign = Align::Left;
    VerticalAlign mVerticalAlign = VerticalAlign::Top;
    float mLineSpacing = 0;
    bool mWraps = true;
    bool mPlain = true;
};

/// A line of characters cut from a sheet of equal cells, anchored at its lower left corner. The
/// cells hold consecutive character codes from `first` on; other characters leave a gap.
class AtlasLabel : public Node {
public:
    AtlasLabel(std::string_view text, std::string_view sheetPath, Size cell, char first);

    const std::string& text() const { return mText; }
    void setText(std::string_view text);
    std::string shownText() const override { return mText; }

protected:
    void draw(Painter& painter) override;

private:
    std::string mText;
    Image mSheet;
    Size mCell;
    char mFirst;
};

} // namespace qz::engine
