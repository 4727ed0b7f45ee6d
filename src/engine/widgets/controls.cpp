/*
 * Implements the basic widgets on top of Widget's picture, touch and size handling. The widgets
 * that show text hand it to a child: TextLabel wraps a Label and copies its size, and Button
 * creates a TextLabel once it gets a text. Buttons choose their look while painting, from the
 * enabled, pressed and selected states, so a state change needs no other update here.
 */
#include "engine/widgets/controls.h"

#include <algorithm>

#include "engine/label.h"
#include "engine/painter.h"

namespace qz::engine {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr double kPressedBrightness = 0.78;
constexpr float kCaptionMargin = 8;
/// A button's face lies a little above its middle, because of its shadow.
constexpr Vec2 kCaptionLift{0, 1};

// Alpha is kept, so a pressed button gets darker but no more transparent; a channel of 255 becomes
// 198.
Color darkened(Color color) {
    const auto darken = [](int channel) { return static_cast<int>(channel * kPressedBrightness); };
    return {darken(color.r), darken(color.g), darken(color.b), color.a};
}

} // namespace

Panel::Panel(Size size) {
    setSize(size);
}

void Panel::draw(Painter& painter) {
    // The fill covers the whole box; the inset applies to the picture alone.
    if (mFill.a > 0)
        painter.fillRect(box(), mFill);
    const Size inner{size().width - 2 * mInset.x, size().height - 2 * mInset.y};
    drawStretched(painter, image(), {mInset, inner});
}

ImageView::ImageView(std::string_view path) {
    setAnchor(kAnchorCentre);
    fitToImage();
    setImage(path);
}

TextLabel::TextLabel(std::string_view text, const TextStyle& style)
    : mLabel(add<Label>(text, style)) {
    setAnchor(kAnchorCentre);
    setCascadeTint(true);
    // With its lower left corner on the widget's own, the label still fills the widget after
    // fitToText scales it.
    mLabel->setAnchor(kAnchorBottomLeft);
    fitToText();
}

void TextLabel::setText(std::string_view text) {
    mLabel->setText(text);
    fitToText();
}

std::string TextLabel::text() const {
    return mLabel->text();
}

void TextLabel::setMarkup(std::string_view markup) {
    mLabel->setMarkup(markup);
    fitToText();
}

void TextLabel::setColor(Color color) {
    // A colour leaves the size alone, so no refit is needed.
    mLabel->setColor(color);
}

void TextLabel::setFontSize(double size) {
    mLabel->setFontSize(size);
    fitToText();
}

const TextStyle& TextLabel::style() const {
    return mLabel->style();
}

void TextLabel::setStyle(const TextStyle& style) {
    mLabel->setStyle(style);
    fitToText();
}

void TextLabel::setArea(Size box) {
    mLabel->setBox(box);
    fitToText();
}

void TextLabel::setAlign(Align align, VerticalAlign vertical) {
    mLabel->setAlign(align, vertical);
}

void TextLabel::setMaxWidth(double width) {
    mMaxWidth = static_cast<float>(width);
    fitToText();
}

Size TextLabel::textSize() const {
    return mLabel->textSize();
}

// Must follow every change that can alter the label's size. A text 300 wide with a maximum of 200
// gets a scale of 2/3, and the widget becomes 200 wide and lower in proportion. A maximum of 0
// means no limit.
void TextLabel::fitToText() {
    const Size natural = mLabel->size();
    const float shrink = mMaxWidth > 0 && natural.width > mMaxWidth ? mMaxWidth / natural.width : 1;
    mLabel->setScale(shrink);
    setSize({natural.width * shrink, natural.height * shrink});
}

Button::Button(std::string_view skin) {
    setAnchor(kAnchorCentre);
    setTouchByDefault(true);
    setCascadeTint(true);
    fitToImage();
    setImage(skin);
}

void Button::setText(std::string_view text) {
    // The caption starts with the stored style, so colours and sizes set before the first text
    // still count.
    if (!mCaption)
        mCaption = add<TextLabel>("", mStyle);
    mCaption->setText(text);
    placeCaption();
}

std::string Button::text() const {
    return mCaption ? mCaption->text() : std::string();
}

void Button::setColor(Color color) {
    mStyle.color = color;
    setTextStyle(mStyle);
}

void Button::setFontSize(double size) {
    mStyle.size = static_cast<float>(size);
    setTextStyle(mStyle);
}

void Button::setTextStyle(const TextStyle& style) {
    mStyle = style;
    if (mCaption)
        mCaption->setStyle(style);
}

void Button::onResized() {
    Widget::onResized();
    placeCaption();
}

void Button::placeCaption() {
    // A button can be resized before it has a caption.
    if (!mCaption)
        return;
    // The margin applies on both sides: a button 100 wide leaves 84 for the text, and a longer one
    // shrinks.
    mCaption->setMaxWidth(size().width - 2 * kCaptionMargin);
    mCaption->setPosition(size().centre() + kCaptionLift);
}

const Image& Button::currentSkin() const {
    // Disabled goes before pressed, and pressed before selected. A state without a skin falls
    // through to the next, so a disabled button may show its selected skin, which paintContents
    // then greys.
    if (!isEnabled() && !mDisabledSkin.empty())
        return mDisabledSkin;
    if (isPressed() && !mPressedSkin.empty())
        return mPressedSkin;
    return mSelected && !mSelectedSkin.empty() ? mSelectedSkin : image();
}

void Button::paintContents(Painter& painter) {
    // Restores the painter's state on return, so grey, tint and scale don't reach what is painted
    // next.
    const Painter::Scope scope(painter);
    if (!isEnabled() && mDisabledSkin.empty())
        painter.state.grey = true;
    if (isPressed()) {
        // Moving the origin by the lost share of the centre shrinks the button around its middle:
        // at 200 by 100 the corner moves to (4, 2) and the face measures 192 by 96.
        const Vec2 corner = size().centre() * (1 - kPressedScale);
        painter.transformBy(Transform::placement(corner, {kPressedScale, kPressedScale}, 0));
        if (mPressedSkin.empty())
            painter.state.tint = darkened(painter.state.tint);
    }
    Widget::paintContents(painter);
}

void Button::draw(Painter& painter) {
    drawStretched(painter, currentSkin(), box());
}

void CheckBox::draw(Painter& painter) {
    Button::draw(painter);
    if (isSelected())
        drawStretched(painter, mMark, box());
}

void CheckBox::onTouch(WidgetEvent event) {
    if (event != WidgetEvent::Release) {
        raise(event);
        return;
    }
    // The new state is set before any event, so listeners already see it. The local copy keeps the
    // last event true to this tap even if a Release listener changes the state. Calling
    // setSelected directly raises nothing.
    const bool checked = !isSelected();
    setSelected(checked);
    raise(WidgetEvent::Release);
    raise(checked ? WidgetEvent::Select : WidgetEvent::Unselect);
}

LoadingBar::LoadingBar(std::string_view fill) {
    setAnchor(kAnchorCentre);
    fitToImage();
    setImage(fill);
}

void LoadingBar::setPercent(double percent) {
    // Comparisons with NaN are false, so NaN ends up as 0.
    mPercent = percent > 0 ? std::min(percent, 100.0) : 0;
}

void LoadingBar::draw(Painter& painter) {
    drawStretched(painter, mTrack, box());
    const double width = size().width * mPercent / 100;
    // The filled part touches the left side, or the right one when reversed.
    const auto part = [this](double extent) {
        return Rect{mReversed ? size().width - extent : 0, 0, extent, size().height};
    };
    // A 9-slice keeps its round ends for as long as both fit; anything else is cut off.
    const double drawnWidth =
        image().hasInsets() ? std::max<double>(width, size().height) : size().width;
    const Painter::Scope scope(painter);
    // A 9-slice of 200 by 20 at 5 percent is drawn 20 wide and clipped to 10; at 50 percent it is
    // drawn 100 wide, unclipped. A plain picture is drawn at its full 200 and clipped, so it never
    // looks squeezed.
    if (drawnWidth > width)
        painter.clipTo(part(width));
    drawStretched(painter, image(), part(drawnWidth));
}

} // namespace qz::engine
