#pragma once

#include "engine/text.h"
#include "engine/widgets/widget.h"

namespace qz::engine {

class Label;

/// A container, anchored at its lower left corner, with an optional colour under its picture.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    void setFill(Color color) { mFill = color; }
    /// How far the picture stays from the sides, and from the top and bottom.
    void setInset(Vec2 inset) { mInset = inset; }

protected:
    void draw(Painter& painter) override;

private:
    Color mFill{0, 0, 0, 0};
    Vec2 mInset;
};

/// A picture, anchored at its centre. It takes each picture's size until it is given one.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view path = {});
};

/// Text, anchored at its centre. It takes the size of its text, unless it is made a text area.
class TextLabel : public Widget {
public:
    explicit TextLabel(std::string_view text = {}, const TextStyle& style = {});

    void setText(std::string_view text) override;
    std::string text() const override;
    /// Only for texts of our own, never for what a player wrote.
    void setMarkup(std::string_view markup);
    void setColor(Color color) override;
    void setFontSize(double size) override;
    const TextStyle& style() const;
    void setStyle(const TextStyle& style);

    /// Makes it a text area, which wraps at the box's width. A height of 0 follows the text.
    void setArea(Size box);
    void setAlign(Align align, VerticalAlign vertical = VerticalAlign::Top);
    /// A wider text shrinks to this width.
    void setMaxWidth(double width);
    /// The extent of the text itself, whatever the area.
    Size textSize() const;

private:
    void fitToText();

    Handle<Label> mLabel;
    float mMaxWidth = 0;
};

/// A touchable picture with an optional written caption, anchored at its centre. setImage sets its
/// normal skin. Without a skin of their own, the pressed look is darker and the disabled one grey.
class Button : public Widget {
public:
    explicit Button(std::string_view skin = {});

    void setPressedImage(std::string_view path) { mPressedSkin = Image(path); }
    void setDisabledImage(std::string_view path) { mDisabledSkin = Image(path); }
    void setSelectedImage(std::string_view path) { mSelectedSkin = Image(path); }

    void setText(std::string_view text) override;
    std::string text() const override;
    void setColor(Color color) override;
    void setFontSize(double size) override;
    void setTextStyle(const TextStyle& style);

    void setSelected(bool selected) override { mSelected = selected; }
    bool isSelected() const override { return mSelected; }

protected:
    void paintContents(Painter& painter) override;
    void draw(Painter& painter) override;
    void onResized() override;

private:
    const Image& currentSkin() const;
    void placeCaption();

    Image mPressedSkin;
    Image mDisabledSkin;
    Image mSelectedSkin;
    TextStyle mStyle;
    Handle<TextLabel> mCaption;
    bool mSelected = false;
};

/// A button that a tap checks and unchecks.
class CheckBox : public Button {
public:
    using Button::Button;

    /// Drawn over the skin while the box is checked.
    void setMarkImage(std::string_view path) { mMark = Image(path); }

protected:
    void draw(Painter& painter) override;
    void onTouch(WidgetEvent event) override;

private:
    Image mMark;
};

/// A percentage bar, anchored at its centre. setImage sets its fill.
class LoadingBar : public Widget {
public:
    explicit LoadingBar(std::string_view fill = {});

    /// Held to 0 to 100; what is not a number counts as 0.
    void setPercent(double percent) override;
    double percent() const { return mPercent; }
    void setTrackImage(std::string_view path) { mTrack = Image(path); }
    /// Fills from the right.
    void setReversed(bool reversed) { mReversed = reversed; }

protected:
    void draw(Painter& painter) override;

private:
    Image mTrack;
    double mPercent = 100;
    bool mReversed = false;
};

} // namespace qz::engine
