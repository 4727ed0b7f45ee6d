#pragma once

#include "engine/text.h"
#include "engine/widgets/widget.h"

namespace qz::platform {
struct KeyEvent;
}

namespace qz::engine {

/// One line of text that the player edits after a tap on it, anchored at its centre. It draws the
/// caret, the selection and the input method's unfinished text. Lengths are in characters.
class EditBox : public Widget {
public:
    struct Delegate {
        std::function<void(EditBox&)> began = {};
        std::function<void(EditBox&)> ended = {};
        std::function<void(EditBox&, const std::string& text)> changed = {};
        std::function<void(EditBox&)> returned = {};
    };

    explicit EditBox(Size size);

    /// The limit and the filter are for the player; this is taken as it is, and reports no change.
    void setText(std::string_view text) override;
    std::string text() const override;
    void setColor(Color color) override;
    void setFontSize(double size) override;
    void setAlign(Align align);
    /// Shown while the box is empty.
    void setPlaceholder(std::string_view text);
    void setPlaceholderColor(Color color);
    /// 0: no limit.
    void setMaxLength(int characters) { mMaxLength = characters; }
    void setPassword(bool masked);
    void setDigitsOnly(bool digitsOnly) { mDigitsOnly = digitsOnly; }
    void setDelegate(Delegate delegate) { mDelegate = std::move(delegate); }
    std::string shownText() const override;

    // For the input router.

    bool isEditing() const { return mEditing; }
    void beginEditing();
    void endEditing();
    void insert(std::string_view text);
    void compose(std::string_view text, int cursor);
    void press(const platform::KeyEvent& key);

protected:
    void draw(Painter& painter) override;
    void update(double seconds) override;
    void onTouch(WidgetEvent event) override;
    void onExitScene() override;
    void onResized() override;

private:
    /// Each character as its UTF-8 bytes.
    using Characters = std::vector<std::string>;

    int length() const { return static_cast<int>(mText.size()); }
    bool accepts(const std::string& character) const;
    bool eraseSelection();
    void eraseTowards(int position);
    void copySelection() const;
    void moveCaret(int position, bool selecting);
    int positionAt(Vec2 world) const;
    Characters shownCharacters() const;
    float widthBefore(int position) const;
    Rect span(int from, int to) const;
    int shownCaret() const;
    void layOut();
    void reportChange();
    void notify(const std::function<void(EditBox&)>& routine);

    Characters mText;
    Characters mComposition;
    std::string mPlaceholder;
    TextStyle mStyle{.size = 24};
    Color mPlaceholderColor{130, 138, 170};
    Align mAlign = Align::Left;
    TextLayout mLayout;
    Delegate mDelegate;
    int mMaxLength = 0;
    int mCaret = 0;
    int mSelectionStart = 0; ///< the selection runs from here to the caret
    int mCompositionCursor = 0;
    float mTextLeft = 0;
    double mBlinkTime = 0;
    bool mPassword = false;
    bool mDigitsOnly = false;
    bool mEditing = false;
};

} // namespace qz::engine
