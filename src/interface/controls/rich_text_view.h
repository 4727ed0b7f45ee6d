#pragma once

#include "engine/widgets/rich_text.h"

namespace qz {

/// A setting whose direction is not given is vertical.
struct RichTextSetting {
    /// Applied only when all four are given.
    struct Margins {
        std::optional<float> left = {};
        std::optional<float> right = {};
        std::optional<float> top = {};
        std::optional<float> bottom = {};
    };

    engine::Direction dir = engine::Direction::Vertical;
    std::optional<engine::Color> page_color = {};
    std::optional<engine::RichText::LayoutMode> layout_mode = {};
    std::optional<float> line_spacing = {};
    Margins page_spacing = {};
};

/// Shows markup such as "</{color:255,212,0,255;size:24}gold/> plain" over a placeholder control,
/// which owns the view. Once the view is gone, setting content does nothing.
class CRichTextView {
public:
    /// Without a setting the view keeps its own direction, colours and spacing.
    explicit CRichTextView(engine::Widget& widget);
    CRichTextView(engine::Widget& widget, const RichTextSetting& setting);

    /// Replaces the content and scrolls to the top; "" empties the view.
    void setRTFString(std::string_view markup);
    /// Plain text in one style; "" leaves the content as it is.
    void setText(std::string_view text, std::optional<engine::Color> color = {},
                 std::optional<float> fontSize = {});

    /// Every font name stands for the game's one typeface.
    void setDefalutFontName(std::string name) { mFontName = std::move(name); }
    const std::string& fontName() const { return mFontName; }
    void setDefalutFontSize(double size);
    void setDefalutFontColor(engine::Color color);
    /// The folder of the images given to addImageElement.
    void setDefalutImagePath(std::string path) { mImagePath = std::move(path); }

    /// The size of the laid-out content, known as soon as it is set.
    engine::Size getContentSize() const { return mMainView->contentExtent(); }
    engine::Size getViewSize() const { return mMainView->size(); }
    /// For its position and actions.
    engine::RichText& view() const { return *mMainView; }

    // Content built piece by piece, between richBegin and richEnd.
    void richBegin() { clearAll(); }
    void addTextElemnt(std::string_view text, std::optional<engine::Color> color = {},
                       std::optional<float> fontSize = {}, bool newLine = false);
    void addImageElement(std::string_view image, bool newLine = false);
    void richEnd() { mMainView->scrollToTop(); }
    void clearAll() { mMainView->setRuns({}); }

    void registerScriptTouchHandler(engine::Widget::EventHandler handler);
    void destroy() { mMainView.remove(); }

private:
    engine::TextRun makeRun(std::string_view text, std::optional<engine::Color> color,
                            std::optional<float> fontSize) const;

    engine::Handle<engine::RichText> mMainView;
    std::string mFontName;
    std::string mImagePath;
};

} // namespace qz
