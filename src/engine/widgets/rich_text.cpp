#include "engine/widgets/rich_text.h"

#include "engine/label.h"
#include "engine/painter.h"

namespace qz::engine {

RichText::RichText(Size size) : Scroller(size, Direction::Vertical), mLabel(add<Label>()) {
    mLabel->setAnchor({0, 1});
}

void RichText::setLineSpacing(double spacing) {
    mLabel->setLineSpacing(spacing);
}

void RichText::setMarkup(std::string_view markup) {
    setRuns(parseMarkup(markup, mDefaults));
}

void RichText::setRuns(std::vector<TextRun> runs) {
    mRuns = std::move(runs);
    layOut();
    scrollToTop();
}

void RichText::append(TextRun run, bool onNewLine) {
    if (onNewLine && !mRuns.empty())
        mRuns.push_back({"\n", mRuns.back().style});
    mRuns.push_back(std::move(run));
    layOut();
    keepInRange();
}

std::string RichText::text() const {
    return mLabel->text();
}

void RichText::layOut() {
    const bool wraps = mMode == LayoutMode::Automatic ? direction() != Direction::Horizontal
                                                      : mMode == LayoutMode::Wrapped;
    mLabel->setBox({wraps ? size().width - mMargins.left - mMargins.right : 0, 0});
    mLabel->setRuns(mRuns);
}

Size RichText::contentExtent() const {
    const Size text = mLabel->textSize();
    return {text.width + mMargins.left + mMargins.right,
            text.height + mMargins.top + mMargins.bottom};
}

void RichText::onScrolled() {
    mLabel->setPosition(mMargins.left - offset().x, size().height - mMargins.top + offset().y);
}

void RichText::draw(Painter& painter) {
    if (mPageColor.a > 0)
        painter.fillRect(box(), mPageColor);
}

} // namespace qz::engine
