/*
 * Builds the touch controls: a bare one, a button, a slider, a stepper and a switch. Creators take
 * the keys that an object can't be made without, and the readers of the button and the slider then
 * apply optional ones to the finished node. The concrete controls name plainControl as their
 * parent, which itself hangs below tintLayer.
 */
#include "base/import.h"
#include "engine/label.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/value_controls.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

// Descriptions write the state as its number, 0 for Normal up to 3 for Selected, so the order is
// part of their format.
enum class ControlState { Normal, Pressed, Disabled, Selected };

// Added once to the text's width and height, not once for each side.
constexpr Vec2 kTitleMargins{32, 12};

Product createControl(const Value&) {
    Owned<Widget> control = make<Widget>();
    control->setTouchByDefault(true);
    return control;
}

// Handles each enumerator, and choiceOf() lets no other number through. A new state needs a case
// here, and the bound in createButton() must name the last one.
void setSkin(Button& button, ControlState state, std::string_view path) {
    switch (state) {
    case ControlState::Normal:
        return button.setImage(path);
    case ControlState::Pressed:
        return button.setPressedImage(path);
    case ControlState::Disabled:
        return button.setDisabledImage(path);
    case ControlState::Selected:
        return button.setSelectedImage(path);
    }
}

Product createButton(const Value& options) {
    // imageOf() is called for its check, as the button itself is given just the path.
    Owned<Button> button = make<Button>(imageOf(required(options, "sprite91")).path());
    // choiceOf() doesn't test whether its key is present, so that is done first.
    required(options, "controlState");
    setSkin(*button, choiceOf(options, "controlState", ControlState::Selected),
            imageOf(required(options, "sprite92")).path());

    const Caption title = captionOf(required(options, "title"));
    const Size text = measureText(title.text, title.style);
    // The button grows to fit its title but never shrinks: at 90 by 40 with a text of 100 by 20,
    // it becomes 132 by 40.
    button->setFixedSize({std::max(button->size().width, text.width + kTitleMargins.x),
                          std::max(button->size().height, text.height + kTitleMargins.y)});
    button->setTextStyle(title.style);
    button->setText(title.text);
    return button;
}

void readButton(Node& button, const Value& options) {
    if (options.has("preferredSize"))
        button.setSize(sizeOf(options["preferredSize"]));
}

Product createSlider(const Value& options) {
    const Value images = required(options, "images");
    // Lists count from 1, hence the indices 1 to 3 below.
    require(images.length() == 3, "options.images must name the track, the progress and the thumb");
    return make<Slider>(imageOf(images[1]), imageOf(images[2]), imageOf(images[3]));
}

void readSlider(Node& node, const Value& options) {
    auto& slider = dynamic_cast<Slider&>(node);
    // Both limits go in before the value, so that 80 with a maximum of 100 is set when the 100 is
    // already in place.
    if (options.has("minimumValue"))
        slider.setMinimum(options["minimumValue"].asNumber());
    if (options.has("maximumValue"))
        slider.setMaximum(options["maximumValue"].asNumber());
    if (options.has("value"))
        slider.setValue(options["value"].asNumber());
}

// Takes nothing from the description: images, scale, maximum and starting value are fixed here.
Product createStepper(const Value&) {
    Owned<Stepper> stepper = make<Stepper>(imageOf("loadui/uc_fighthero_bg29.png"),
                                           imageOf("loadui/uc_fighthero_bg30.png"));
    stepper->setScale(0.6);
    stepper->setMaximum(24);
    stepper->setValue(8);
    return stepper;
}

Product createSwitch(const Value& options) {
    const auto image = [&](const char* key) { return imageOf(required(options, key)); };
    const auto label = [&](const char* key) {
        const Caption caption = captionOf(options[key]);
        return make<Label>(caption.text, caption.style);
    };
    const Image mask = image("maskSprite");
    Owned<ToggleSwitch> toggle =
        make<ToggleSwitch>(mask, image("onSprite"), image("offSprite"), image("thumbSprite"));
    // Labels come as a pair, and one alone is ignored. Each given label must have its text and
    // font size, or captionOf() fails.
    if (hasAll(options, {"onLabel", "offLabel"}))
        toggle->setLabels(label("onLabel"), label("offLabel"));
    return toggle;
}

struct Types {
    Types() {
        registerLoader("plainControl", {"tintLayer"}, createControl, readNothing);
        registerLoader("pushButton", {"plainControl"}, createButton, readButton);
        registerLoader("valueSlider", {"plainControl"}, createSlider, readSlider);
        registerLoader("stepper", {"plainControl"}, createStepper, readNothing);
        registerLoader("toggleSwitch", {"plainControl"}, createSwitch, readNothing);
    }
};
const Module<Types> types("interface.builder.parsers.parse_control");

} // namespace
} // namespace qz::ui_loader
