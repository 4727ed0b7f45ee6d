/*
 * Edits a line of text stored as one string per UTF-8 character, so caret and selection positions
 * count characters, not bytes. Typing, pasting and deleting all go through insert, which replaces
 * the selection and reports the change. Text that an input method is still composing stays outside
 * mText and is only shown at the caret. Changes to text or caret end in layOut, which rebuilds the
 * layout, scrolls it and, while editing, tells the platform where the caret is. Delegates are
 * called through notify.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>
#include <cmath>

#include "core/strings.h"
#include "core/trap.h"
#include "engine/painter.h"
#include "platform/input.h"

namespace qz::engine {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;
constexpr Color kCaretColor{255, 209, 102};
constexpr Color kSelectionColor{70, 120, 220, 150};
constexpr const char* kMaskCharacter = "●";

/// How many bytes the character that starts with this one has; 0 if none starts with it.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms, and bytes above F4 would pass the end of Unicode.
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Bytes that are not UTF-8 are dropped.
std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text.front()));
        // The length is checked first, because the iterators behind it must not pass the end of
        // the text.
        const bool whole = length > 0 && length <= text.size() &&
                           std::all_of(text.begin() + 1, text.begin() + length, isContinuation);
        if (whole)
            characters.emplace_back(text.substr(0, length));
        // Dropping a single byte finds the next character again: E4 B8 41 loses two bytes and
        // keeps "A".
        text.remove_prefix(whole ? length : 1);
    }
    return characters;
}

// Takes the characters from `from` up to but not including `to`; both must lie within the vector,
// in that order.
std::string joined(const std::vector<std::string>& characters, int from, int to) {
    return core::join({characters.begin() + from, characters.begin() + to}, "");
}

} // namespace

EditBox::EditBox(Size size) {
    setAnchor(kAnchorCentre);
    setTouchByDefault(true);
    setSize(size);
}

void EditBox::setText(std::string_view text) {
    // Neither the length limit nor the digit filter applies here, and no change is reported. The
    // caret may now lie beyond the new text, so moveCaret must clamp it before anything is laid
    // out.
    mText = splitCharacters(text);
    mComposition.clear();
    moveCaret(length(), false);
}

std::string EditBox::text() const {
    return core::join(mText, "");
}

void EditBox::setColor(Color color) {
    mStyle.color = color;
    layOut();
}

void EditBox::setFontSize(double size) {
    mStyle.size = static_cast<float>(size);
    layOut();
}

void EditBox::setAlign(Align align) {
    mAlign = align;
    layOut();
}

void EditBox::setPlaceholder(std::string_view text) {
    mPlaceholder = text;
    layOut();
}

void EditBox::setPlaceholderColor(Color color) {
    mPlaceholderColor = color;
    layOut();
}

void EditBox::setPassword(bool masked) {
    mPassword = masked;
    layOut();
}

std::string EditBox::shownText() const {
    const Characters shown = shownCharacters();
    // The placeholder is never masked, as it only appears when there is nothing else to show.
    return shown.empty() ? mPlaceholder : core::join(shown, "");
}

void EditBox::beginEditing() {
    if (mEditing)
        return;
    // Set before moveCaret, whose layout starts the platform's text input only while editing.
    mEditing = true;
    setUpdating(true);
    moveCaret(length(), false);
    notify(mDelegate.began);
}

void EditBox::endEditing() {
    if (!mEditing)
        return;
    // Cleared first, so that the layout below doesn't start text input again and a nested call
    // returns at once. Unfinished composition is discarded, not inserted.
    mEditing = false;
    setUpdating(false);
    platform::stopTextInput();
    mComposition.clear();
    moveCaret(length(), false);
    notify(mDelegate.ended);
}

bool EditBox::accepts(const std::string& character) const {
    // `character` must not be empty; splitCharacters never yields an empty one.
    const auto lead = static_cast<unsigned char>(character.front());
    if (mMaxLength > 0 && length() >= mMaxLength)
        return false;
    // Refusing control characters, line breaks among them, keeps pasted text on one line. The lead
    // byte of a longer character is above 0x7F and passes.
    return mDigitsOnly ? lead >= '0' && lead <= '9' : lead >= ' ' && lead != 0x7F;
}

void EditBox::insert(std::string_view text) {
    mComposition.clear();
    // Erasing first makes room under the length limit. With an empty `text` this is a plain
    // deletion.
    bool changed = eraseSelection();
    for (std::string& character : splitCharacters(text)) {
        if (accepts(character)) {
            mText.insert(mText.begin() + mCaret++, std::move(character));
            changed = true;
        }
    }
    // Only mCaret advanced in the loop; this brings the selection start along, so that the new
    // text isn't left selected.
    moveCaret(mCaret, false);
    if (changed)
        reportChange();
}

void EditBox::compose(std::string_view text, int cursor) {
    // An empty text ends the composition and must leave the selection alone.
    const bool erased = !text.empty() && eraseSelection();
    mComposition = splitCharacters(text);
    // The cursor counts characters within the composition, and is clamped to what remains after
    // decoding.
    mCompositionCursor = std::clamp(cursor, 0, static_cast<int>(mComposition.size()));
    layOut();
    // Composed text isn't part of text() yet, so only the erased selection counts as a change.
    if (erased)
        reportChange();
}

void EditBox::press(const platform::KeyEvent& key) {
    using platform::Key;
    if (!mComposition.empty())
        return; // The keys belong to the input method.
    switch (key.key) {
    case Key::Backspace:
        return eraseTowards(mCaret - 1);
    case Key::Delete:
        return eraseTowards(mCaret + 1);
    case Key::Left:
        return moveCaret(mCaret - 1, key.shift);
    case Key::Right:
        return moveCaret(mCaret + 1, key.shift);
    case Key::Home:
    // With a single line, up and down go to its ends.
    case Key::Up:
        return moveCaret(0, key.shift);
    case Key::End:
    case Key::Down:
        return moveCaret(length(), key.shift);
    case Key::SelectAll:
        // Passing true below keeps this start, so the selection spans everything.
        mSelectionStart = 0;
        return moveCaret(length(), true);
    case Key::Copy:
        return copySelection();
    case Key::Cut:
        copySelection();
        return insert("");
    case Key::Paste:
        return insert(platform::clipboardText());
    case Key::Enter:
        // The delegate hears of the return before it hears that editing ended.
        notify(mDelegate.returned);
        return endEditing();
    case Key::Escape:
    case Key::Tab:
        return endEditing();
    }
}

// Leaves the layout out of date, so the caller must lay out afterwards. Returns whether anything
// was erased.
bool EditBox::eraseSelection() {
    const int from = std::min(mCaret, mSelectionStart);
    const int to = std::max(mCaret, mSelectionStart);
    mText.erase(mText.begin() + from, mText.begin() + to);
    mCaret = mSelectionStart = from;
    return to > from;
}

/// Erases the selection, or without one the text between the caret and `position`.
void EditBox::eraseTowards(int position) {
    if (mSelectionStart == mCaret)
        mSelectionStart = std::clamp(position, 0, length());
    insert("");
}

void EditBox::copySelection() const {
    const auto [from, to] = std::minmax(mCaret, mSelectionStart);
    // Masked text never reaches the clipboard from here.
    if (!mPassword && to > from)
        platform::setClipboardText(joined(mText, from, to));
}

void EditBox::moveCaret(int position, bool selecting) {
    // Callers may pass positions one step outside the text and rely on this clamp.
    mCaret = std::clamp(position, 0, length());
    if (!selecting)
        mSelectionStart = mCaret;
    // Restarts the blink in its visible half, so the caret can be seen while it moves.
    mBlinkTime = 0;
    layOut();
}

int EditBox::positionAt(Vec2 world) const {
    const float x = toLocal(world).x - mTextLeft;
    int position = 0;
    // The caret goes to the nearer side of a character: with characters 10 wide, x = 14 passes the
    // first middle at 5 but not the second at 15, which gives 1. Shown positions match those in
    // mText only without a composition.
    while (position < length() && (widthBefore(position) + widthBefore(position + 1)) / 2 < x)
        ++position;
    return position;
}

EditBox::Characters EditBox::shownCharacters() const {
    Characters shown = mText;
    shown.insert(shown.begin() + mCaret, mComposition.begin(), mComposition.end());
    // One mask for each character keeps the positions valid, and the composition is hidden too.
    if (mPassword)
        std::fill(shown.begin(), shown.end(), kMaskCharacter);
    return shown;
}

int EditBox::shownCaret() const {
    return mComposition.empty() ? mCaret : mCaret + mCompositionCursor;
}

float EditBox::widthBefore(int position) const {
    // Measures the masked text if there is a mask. Trailing blanks count, so the caret moves after
    // a space.
    return measureText(joined(shownCharacters(), 0, position), mStyle).width;
}

/// The box around some of the shown characters.
Rect EditBox::span(int from, int to) const {
    const float left = widthBefore(from);
    const float height = lineHeight(mStyle);
    return {mTextLeft + left, (size().height - height) / 2, widthBefore(to) - left, height};
}

void EditBox::layOut() {
    TextStyle style = mStyle;
    if (mText.empty() && mComposition.empty())
        style.color = mPlaceholderColor;
    mLayout = TextLayout({{shownText(), style}});

    const float spare = size().width - 2 * kPadding - mLayout.size().width;
    if (spare >= 0) {
        const float share = mAlign == Align::Left ? 0 : mAlign == Align::Centre ? 0.5f : 1;
        mTextLeft = kPadding + spare * share;
    } else {
        // A text that is too long slides just enough to keep the caret in view.
        const float caret = mEditing ? widthBefore(shownCaret()) : 0;
        // In a box 200 wide, a text of 300 with the caret at its end moves from 12 to 200 - 12 -
        // 300 = -112, which puts the caret at 188.
        mTextLeft =
            std::min(std::max(mTextLeft, kPadding - caret), size().width - kPadding - caret);
        // Leaves no gap at either end, for instance after a deletion. The bounds are in order
        // because `spare` is negative here.
        mTextLeft = std::clamp(mTextLeft, kPadding + spare, kPadding);
    }

    if (mEditing) {
        // Uses the start of the composition, not the cursor inside it. Repeating the call at each
        // layout lets the input method follow the caret.
        const Rect caret = transformToWorld().apply(span(mCaret, mCaret));
        platform::startTextInput(caret.x, caret.y, kCaretWidth, caret.height);
    }
}

void EditBox::reportChange() {
    // Works on a copy, so the delegate may be replaced while its callback runs.
    if (const auto changed = mDelegate.changed)
        notify([&changed](EditBox& box) { changed(box, box.text()); });
}

void EditBox::notify(const std::function<void(EditBox&)>& routine) {
    // Skips delegates that aren't set, and a box that is no longer alive.
    if (routine && isAlive())
        trap([this, routine] { routine(*this); });
}

void EditBox::draw(Painter& painter) {
    Widget::draw(painter);
    const Painter::Scope scope(painter);
    // Half the padding stays visible on each side, so scrolled text is cut off before the border
    // while the caret still fits.
    painter.clipTo({kPadding / 2, 0, size().width - kPadding, size().height});
    // Drawn before the text, so that it lies behind the glyphs.
    if (mSelectionStart != mCaret) {
        const auto [from, to] = std::minmax(mCaret, mSelectionStart);
        painter.fillRect(span(from, to), kSelectionColor);
    }
    // The text hangs from its upper left corner: in a box 40 high, a line of 28 starts at 34 and
    // ends at 6, the same band that span gives.
    painter.drawText(mLayout, {mTextLeft, (size().height + mLayout.size().height) / 2});
    if (!mComposition.empty()) {
        Rect underline = span(mCaret, mCaret + static_cast<int>(mComposition.size()));
        underline.height = kCaretWidth;
        painter.fillRect(underline, mStyle.color);
    }
    if (mEditing && std::fmod(mBlinkTime, kBlinkPeriod) < kBlinkPeriod / 2) {
        Rect caret = span(shownCaret(), shownCaret());
        caret.width = kCaretWidth;
        painter.fillRect(caret, kCaretColor);
    }
}

void EditBox::update(double seconds) {
    mBlinkTime += seconds;
    // A hidden box must not go on receiving the keyboard's input.
    if (!isShown())
        endEditing();
}

void EditBox::onTouch(WidgetEvent event) {
    // A push drops the selection and a move extends it from there. Both wait while a composition
    // is shown, because its characters would shift the positions.
    if (event == WidgetEvent::Push && mComposition.empty())
        moveCaret(positionAt(touchStartPos()), false);
    if (event == WidgetEvent::Move && mComposition.empty())
        moveCaret(positionAt(touchMovePos()), true);
    raise(event);
}

void EditBox::onExitScene() {
    endEditing();
}

void EditBox::onResized() {
    layOut();
}

} // namespace qz::engine
