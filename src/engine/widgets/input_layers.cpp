/*
 * Passes accelerometer samples and keys to the layers in the scene, and draws or switches some
 * simple kinds of layer. Entering the scene puts an input layer on a shared list and leaving it
 * takes it off; broadcast() walks that list. receive() starts a countdown after a delivered
 * sample, and update() runs it down.
 */
#include "engine/widgets/input_layers.h"

#include "core/trap.h"
#include "engine/color_blend.h"
#include "engine/painter.h"

#include <cmath>

namespace qz::engine {
namespace {

/// Spares the router a walk of the whole scene for each sample of the accelerometer.
std::vector<InputLayer*>& layersInScene() {
    static std::vector<InputLayer*> layers;
    return layers;
}

} // namespace

InputLayer::InputLayer() {
    setCascadeOpacity(false);
}

InputLayer::~InputLayer() {
    // Leaves no dangling pointer in the list; erasing a layer that has already left does nothing.
    std::erase(layersInScene(), this);
}

void InputLayer::setTouchMode(TouchMode mode) {
    mTouchMode = mode;
    // Goes through listen() again because the handler's swallows flag is set there from the mode.
    listen(touchHandler());
}

void InputLayer::listen(TouchHandler handler) {
    handler.swallows = mTouchMode == TouchMode::Exclusive;
    setTouchHandler(std::move(handler));
}

void InputLayer::setAccelerometer(bool enabled, double interval) {
    mAccelerometerEnabled = enabled;
    mSampleInterval = interval;
    setUpdating(enabled);
}

void InputLayer::broadcast(const platform::InputEvent& event) {
    // A copy of the list, since a routine may bring layers in or take them out while the loop
    // runs.
    const std::vector<Handle<InputLayer>> layers(layersInScene().begin(), layersInScene().end());
    for (const Handle<InputLayer>& layer : layers) {
        if (layer)
            trap([&] { layer->receive(event); });
    }
}

void InputLayer::receive(const platform::InputEvent& event) {
    const auto* key = std::get_if<platform::KeyEvent>(&event);
    // Copied, so that the routine may replace mOnKey while it runs.
    if (const auto routine = mOnKey; key && routine && mKeysEnabled)
        return routine(*key);

    const auto* sample = std::get_if<platform::AccelerationEvent>(&event);
    if (!sample || !mAccelerometerEnabled || mUntilNextSample > 0)
        return;
    mUntilNextSample = mSampleInterval;
    if (const auto routine = mOnAcceleration)
        routine(*sample);
}

void InputLayer::onEnterScene() {
    layersInScene().push_back(this);
}

void InputLayer::onExitScene() {
    std::erase(layersInScene(), this);
}

void InputLayer::update(double seconds) {
    // May fall far below zero; receive() sets the countdown anew instead of adding to it.
    mUntilNextSample -= seconds;
}

FillLayer::FillLayer(Color color) {
    setTint(color.withAlpha(255));
    setOpacity(color.a);
}

void FillLayer::draw(Painter& painter) {
    painter.fillRect(box(), kWhite);
}

GradientLayer::GradientLayer(Color start, Color end, Vec2 direction)
    : FillLayer(start), mEnd(end), mDirection(direction == Vec2() ? kDownwards : direction) {}

void GradientLayer::draw(Painter& painter) {
    // The corners that lie farthest along the direction get the two colours pure.
    const float reach = std::abs(mDirection.x) + std::abs(mDirection.y);
    // Downwards, reach is 1: the top corners get (-1 + 1) / 2 = 0, the pure tint, and the bottom
    // ones 1, the pure end colour.
    const auto colorAt = [&](float right, float up) {
        const float along = (right * mDirection.x + up * mDirection.y) / reach;
        return blend(tint(), mEnd, (along + 1) / 2);
    };
    const auto [width, height] = size();
    painter.state.tint = kWhite;
    painter.fillTriangle({Vec2(), {width, 0}, {width, height}},
                         {colorAt(-1, -1), colorAt(1, -1), colorAt(1, 1)});
    painter.fillTriangle({Vec2(), {width, height}, {0, height}},
                         {colorAt(-1, -1), colorAt(1, 1), colorAt(-1, 1)});
}

Node& SwitchLayer::addPage(Owned<> page) {
    page->setVisible(mPages.empty());
    return *mPages.emplace_back(adopt(std::move(page)));
}

void SwitchLayer::showPage(std::size_t index) {
    require(index < mPages.size(), "the switch layer has no such page");
    for (std::size_t page = 0; page < mPages.size(); ++page) {
        // The handle of a page that is gone stays in the list, so the other pages keep their
        // indexes.
        if (mPages[page])
            mPages[page]->setVisible(page == index);
    }
}

} // namespace qz::engine
