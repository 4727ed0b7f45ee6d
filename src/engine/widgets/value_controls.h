#pragma once

#include "engine/text.h"
#include "engine/widgets/widget.h"

namespace qz::engine {

class Label;
class Sprite;

/// A control that holds a number within a range, anchored at its centre.
class ValueControl : public Widget {
public:
    double value() const { return mValue; }
    double minimum() const { return mMinimum; }
    double maximum() const { return mMaximum; }
    /// Held to the range. Only the player's changes are reported.
    void setValue(double value);
    /// A bound that passes the other takes it along.
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void onChanged(std::function<void(double value)> routine) { mOnChanged = std::move(routine); }

protected:
    /// The range starts as 0 to 1.
    explicit ValueControl(Size size);

    /// Sets the value as the player's doing.
    void change(double value);
    virtual void onValueSet() {}

private:
    double mValue = 0;
    double mMinimum = 0;
    double mMaximum = 1;
    std::function<void(double)> mOnChanged;
};

/// A thumb that follows the finger along a track, which is filled up to it.
class Slider : public ValueControl {
public:
    Slider(Image track, Image fill, Image thumb);

protected:
    void draw(Painter& painter) override;
    void onTouch(WidgetEvent event) override;

private:
    Image mTrack;
    Image mFill;
    Image mThumb;
};

/// Two pictures side by side: a tap on the left one takes 1 off the value, on the right one adds 1.
class Stepper : public ValueControl {
public:
    Stepper(Image minus, Image plus);

protected:
    void draw(Painter& painter) override;
    void onTouch(WidgetEvent event) override;

private:
    Image mMinus;
    Image mPlus;
};

/// A switch that a tap turns on (1, as at first) and off (0). Its two faces slide behind a mask.
class ToggleSwitch : public ValueControl {
public:
    ToggleSwitch(const Image& mask, const Image& on, const Image& off, const Image& thumb);

    void setLabels(Owned<Label> on, Owned<Label> off);
    void setSelected(bool on) override { setValue(on); }
    bool isSelected() const override { return value() > 0; }

protected:
    void onTouch(WidgetEvent event) override;
    void onValueSet() override;

private:
    Handle<> mFaces;
    Handle<Sprite> mThumb;
};

} // namespace qz::engine
