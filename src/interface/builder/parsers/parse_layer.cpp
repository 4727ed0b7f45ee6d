/*
 * Builds the input, fill, gradient and switch layers and reads the input settings they share. The
 * parents run from gradientLayer through fillLayer, tintLayer and inputLayer to plainNode. Of
 * these, tintLayer has no creator and contributes only the reading of the colour.
 */
#include "base/import.h"
#include "engine/widgets/input_layers.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

/// The controls are of this chain too, but have only the touch switch.
void readInputSwitches(Node& node, const Value& options) {
    if (options.has("touchEnabled"))
        dynamic_cast<Widget&>(node).setTouchEnabled(options["touchEnabled"].truthy());
    // The pointer cast gives null for a control, which ends the reading there, whereas the
    // reference cast above throws for a node that is no Widget.
    auto* layer = dynamic_cast<InputLayer*>(&node);
    if (!layer)
        return;
    if (options.has("touchMode"))
        layer->setTouchMode(choiceOf(options, "touchMode", InputLayer::TouchMode::Exclusive));
    if (const Value sensor = options["accelerometer"]; !sensor.isNil())
        layer->setAccelerometer(sensor["enabled"].truthy(), sensor["interval"].asNumber(0));
    // Set on every read of a layer, even if the key is absent.
    layer->setKeysEnabled(options["keypadEnabled"].truthy());
}

Product createFill(const Value& options) {
    require(options.has("color"), "fillLayer must have filed: color");
    Owned<> layer = make<FillLayer>(colorOf(options["color"]));
    // A size with only one of the two is skipped, since sizeOf() would take the other as 0.
    if (hasAll(options["size"], {"width", "height"}))
        layer->setSize(sizeOf(options["size"]));
    return layer;
}

Product createGradient(const Value& options) {
    require(options.has("color"), "gradientLayer must have feild - color");
    require(options.has("end_color"), "gradientLayer must have field - end_color");
    // Unlike the colours, `v` isn't required, and a coordinate it lacks is 0.
    return make<GradientLayer>(colorOf(options["color"]), colorOf(options["end_color"]),
                               pointOf(options["v"]));
}

struct Types {
    Types() {
        registerLoader("inputLayer", {"plainNode"}, createPlain<InputLayer>, readInputSwitches);
        registerLoader("tintLayer", {"inputLayer"}, {}, readColor);
        registerLoader("fillLayer", {"tintLayer"}, createFill, readNothing);
        registerLoader("gradientLayer", {"fillLayer"}, createGradient, readNothing);
        registerLoader("switchLayer", {"inputLayer"}, createPlain<SwitchLayer>, readNothing);
    }
};
const Module<Types> types("interface.builder.parsers.parse_layer");

} // namespace
} // namespace qz::ui_loader
