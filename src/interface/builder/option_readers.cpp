/*
 * Turns the loosely typed records of a description into engine values, and applies the settings
 * that many node types share. The creators and readers of the parser modules build on these
 * functions. A missing key that is required fails by name, an image that comes out empty throws
 * UnloadableFile, and most other gaps take a default.
 */
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {

using namespace engine;

Value required(const Value& options, const std::string& key) {
    require(options.has(key), "options." + key + " is required");
    return options[key];
}

bool hasAll(const Value& options, std::initializer_list<const char*> keys) {
    return std::all_of(keys.begin(), keys.end(), [&](const char* key) { return options.has(key); });
}

Vec2 pointOf(const Value& record) {
    return {record["x"].asNumber(), record["y"].asNumber()};
}

Size sizeOf(const Value& record) {
    return {record["width"].asNumber(), record["height"].asNumber()};
}

Rect rectOf(const Value& record) {
    return {pointOf(record), sizeOf(record)};
}

Color colorOf(const Value& record) {
    return {record["r"].asInt(255), record["g"].asInt(255), record["b"].asInt(255),
            record["a"].asInt(255)};
}

Image imageOf(const Value& fileName, const Value& rect) {
    const Image whole(fileName.asString());
    const Image image = rect.isNil() ? whole : whole.cut(rectOf(rect));
    // Checked after the cut, so a rectangle that leaves an empty image fails just as a missing
    // file does.
    if (image.empty())
        throw UnloadableFile();
    return image;
}

TextStyle styleOf(const Value& record, double defaultSize) {
    return {.size = static_cast<float>(record["fontSize"].asNumber(defaultSize))};
}

// Only the text and the size are read, and both must be present; `fontName` is ignored.
Caption captionOf(const Value& record) {
    return {required(record, "str").toString(),
            {.size = static_cast<float>(required(record, "fontSize").asNumber())}};
}

void readNothing(Node&, const Value&) {}

void readCommonProperties(Node& node, const Value& options) {
    if (options.has("position"))
        node.setPosition(pointOf(options["position"]));
    if (options.has("anchorPoint"))
        node.setAnchor(pointOf(options["anchorPoint"]));
    if (options.has("skew"))
        node.setSkew(pointOf(options["skew"]));
    // Not guarded by has(): a scale of 2 set before this call becomes 1 if the key is absent.
    node.setRotation(options["rotation"].asNumber(0));
    node.setScale(options["scale"].asNumber(1));
    if (options.has("zOrder"))
        node.setZ(options["zOrder"].asInt());
    if (options.has("size"))
        node.setSize(sizeOf(options["size"]));
    node.setTag(options["tag"].asInt(Node::kNoTag));
}

void readColor(Node& node, const Value& options) {
    if (!options.has("color"))
        return;
    // The alpha goes to the opacity alone. With r 10 and a 128 given, the tint is (10, 255, 255)
    // at full alpha and the opacity 128.
    const Color color = colorOf(options["color"]);
    node.setTint(color.withAlpha(255));
    node.setOpacity(color.a);
}

Product createNotImplemented(const Value&) {
    fail("Not implemented");
}

} // namespace qz::ui_loader
