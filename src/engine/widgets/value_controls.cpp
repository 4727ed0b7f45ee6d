#include "engine/widgets/value_controls.h"

#include "core/trap.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/painter.h"
#include "engine/shapes.h"
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>

namespace qz::engine {
namespace {

constexpr Color kSpent{110, 110, 110};
constexpr double kSwitchTime = 0.15;

} // namespace

ValueControl::ValueControl(Size size) {
    setSize(size);
    setAnchor(kAnchorCentre);
    setTouchByDefault(true);
    setCascadeTint(true);
}

void ValueControl::setValue(double value) {
    mValue = std::isnan(value) ? mMinimum : std::clamp(value, mMinimum, mMaximum);
    onValueSet();
}

void ValueControl::setMinimum(double minimum) {
    mMinimum = minimum;
    mMaximum = std::max(mMaximum, minimum);
    setValue(mValue);
}

void ValueControl::setMaximum(double maximum) {
    mMaximum = maximum;
    mMinimum = std::min(mMinimum, maximum);
    setValue(mValue);
}

void ValueControl::change(double value) {
    const double before = mValue;
    setValue(value);
    if (const auto routine = mOnChanged; routine && mValue != before)
        trap([&] { routine(mValue); });
}

Slider::Slider(Image track, Image fill, Image thumb)
    : ValueControl({track.size().width, std::max(track.size().height, thumb.size().height)}),
      mTrack(std::move(track)), mFill(std::move(fill)), mThumb(std::move(thumb)) {
    setSendEvent(false);
}

void Slider::draw(Painter& painter) {
    const double span = maximum() - minimum();
    const double reached = size().width * (span > 0 ? (value() - minimum()) / span : 0);
    const auto band = [this](const Image& picture, double width) {
        return Rect(0, (size().height - picture.size().height) / 2, width, picture.size().height);
    };
    drawStretched(painter, mTrack, band(mTrack, size().width));
    drawStretched(painter, mFill, band(mFill, reached));
    const Vec2 thumbCentre{reached, size().height / 2};
    painter.drawImage(mThumb, {thumbCentre - mThumb.size().centre(), mThumb.size()});
}

void Slider::onTouch(WidgetEvent event) {
    if (event == WidgetEvent::Push || event == WidgetEvent::Move)
        change(std::lerp(minimum(), maximum(), toLocal(touchMovePos()).x / size().width));
    raise(event);
}

Stepper::Stepper(Image minus, Image plus)
    : ValueControl({minus.size().width + plus.size().width,
                    std::max(minus.size().height, plus.size().height)}),
      mMinus(std::move(minus)), mPlus(std::move(plus)) {}

void Stepper::draw(Painter& painter) {
    const Size half{size().width / 2, size().height};
    painter.drawImage(mMinus, {{}, half}, value() > minimum() ? kWhite : kSpent);
    painter.drawImage(mPlus, {{half.width, 0}, half}, value() < maximum() ? kWhite : kSpent);
}

void Stepper::onTouch(WidgetEvent event) {
    if (event == WidgetEvent::Release)
        change(value() + (toLocal(touchEndPos()).x < size().width / 2 ? -1 : 1));
    raise(event);
}

// The thumb sits on the seam of the two faces: the on face lies to its left.
ToggleSwitch::ToggleSwitch(const Image& mask, const Image& on, const Image& off, const Image& thumb)
    : ValueControl(mask.size()) {
    auto& window = add<ClipNode>();
    window.setStencil(make<Sprite>(mask));
    window.stencil()->setAnchor(kAnchorBottomLeft);
    mFaces = window.add<Node>();
    mFaces->add<Sprite>(on).setAnchor({1, 0.5});
    mFaces->add<Sprite>(off).setAnchor({0, 0.5});
    mThumb = add<Sprite>(thumb);
    setValue(1);
}

void ToggleSwitch::setLabels(Owned<Label> on, Owned<Label> off) {
    // Each is centred in the part of its face that the thumb leaves free.
    const float fromSeam = size().width / 2;
    mFaces->adopt(std::move(on)).setX(-fromSeam);
    mFaces->adopt(std::move(off)).setX(fromSeam);
}

void ToggleSwitch::onTouch(WidgetEvent event) {
    if (event == WidgetEvent::Release)
        change(!isSelected());
    raise(event);
}

void ToggleSwitch::onValueSet() {
    const float inset = mThumb->size().width / 2;
    const Vec2 seam{isSelected() ? size().width - inset : inset, size().height / 2};
    for (Node* part : {mFaces.get(), static_cast<Node*>(mThumb.get())}) {
        part->stopAllActions();
        if (isInScene())
            part->run(moveTo(kSwitchTime, seam));
        else
            part->setPosition(seam);
    }
}

} // namespace qz::engine
