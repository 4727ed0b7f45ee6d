#pragma once

#include "engine/text.h"
#include "engine/widgets/scroller.h"

namespace qz::engine {

class Label;

/// Text of several colours and sizes that scrolls within a box. It is laid out as soon as it is
/// set.
class RichText : public Scroller {
public:
    enum class LayoutMode {
        Automatic, ///< wraps, unless the view scrolls horizontally
        Wrapped,
        Unwrapped,
    };

    explicit RichText(Size size);

    // These settings apply to the content that is set after them.
    TextStyle& defaults() { return mDefaults; }
    void setLayoutMode(LayoutMode mode) { mMode = mode; }
    void setLineSpacing(double spacing);
    void setMargins(const Insets& margins) { mMargins = margins; }

    void setPageColor(Color color) { mPageColor = color; }
    /// Both replace the content and scroll to the top.
    void setMarkup(std::string_view markup);
    void setRuns(std::vector<TextRun> runs);
    void append(TextRun run, bool onNewLine);
    std::string text() const override;

    /// The extent of the laid-out content, with the margins.
    Size contentExtent() const override;

protected:
    void draw(Painter& painter) override;
    void onScrolled() override;

private:
    void layOut();

    Handle<Label> mLabel;
    std::vector<TextRun> mRuns;
    TextStyle mDefaults;
    LayoutMode mMode = LayoutMode::Automatic;
    Insets mMargins;
    Color mPageColor{0, 0, 0, 0};
};

} // namespace qz::engine
