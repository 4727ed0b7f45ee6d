/*
 * Puts a rich text widget inside a placeholder and steers it through a handle. Content either
 * replaces what is there or is appended run by run between richBegin and richEnd. Plain text gets
 * its style from makeRun, which copies the view's defaults at that moment, so default size and
 * colour must be set before the text they are meant for.
 */
#include "interface/controls/rich_text_view.h"

namespace qz {

CRichTextView::CRichTextView(engine::Widget& widget)
    : mMainView(widget.add<engine::RichText>(widget.size())) {
    mMainView->setTouchEnabled(widget.isTouchEnabled());
    mMainView->setZ(widget.z());
    // The priority is the negated z: a placeholder at z 5 gives -5.
    mMainView->setTouchPriority(-widget.z());
}

CRichTextView::CRichTextView(engine::Widget& widget, const RichTextSetting& setting)
    : CRichTextView(widget) {
    mMainView->setDirection(setting.dir);
    if (setting.page_color)
        mMainView->setPageColor(*setting.page_color);
    if (setting.layout_mode)
        mMainView->setLayoutMode(*setting.layout_mode);
    if (setting.line_spacing)
        mMainView->setLineSpacing(*setting.line_spacing);
    // The binding follows the order in which Margins declares its fields, so reordering them would
    // silently swap sides. setMargins takes them in another order: left, top, right, bottom.
    if (const auto& [left, right, top, bottom] = setting.page_spacing;
        left && right && top && bottom)
        mMainView->setMargins({*left, *top, *right, *bottom});
}

void CRichTextView::setRTFString(std::string_view markup) {
    if (mMainView)
        mMainView->setMarkup(markup);
}

void CRichTextView::setText(std::string_view text, std::optional<engine::Color> color,
                            std::optional<float> fontSize) {
    // Not by way of markup, which a "/>" in the text would break out of.
    if (mMainView && !text.empty())
        mMainView->setRuns({makeRun(text, color, fontSize)});
}

void CRichTextView::setDefalutFontSize(double size) {
    mMainView->defaults().size = static_cast<float>(size);
}

void CRichTextView::setDefalutFontColor(engine::Color color) {
    // The alpha given by the caller is dropped, so the default colour is opaque.
    mMainView->defaults().color = color.withAlpha(255);
}

void CRichTextView::addTextElemnt(std::string_view text, std::optional<engine::Color> color,
                                  std::optional<float> fontSize, bool newLine) {
    if (!text.empty())
        mMainView->append(makeRun(text, color, fontSize), newLine);
}

void CRichTextView::addImageElement(std::string_view image, bool newLine) {
    // The two parts are simply joined, so the folder needs its own trailing slash: "icons/" and
    // "gold.png" give "icons/gold.png".
    const engine::Image picture(mImagePath + std::string(image));
    mMainView->append({"", mMainView->defaults(), picture}, newLine);
}

void CRichTextView::registerScriptTouchHandler(engine::Widget::EventHandler handler) {
    mMainView->setEventHandler(std::move(handler));
}

engine::TextRun CRichTextView::makeRun(std::string_view text, std::optional<engine::Color> color,
                                       std::optional<float> fontSize) const {
    engine::TextStyle style = mMainView->defaults();
    // The alpha becomes 255 whether the colour was given or came from the defaults.
    style.color = color.value_or(style.color).withAlpha(255);
    style.size = fontSize.value_or(style.size);
    return {std::string(text), style};
}

} // namespace qz
