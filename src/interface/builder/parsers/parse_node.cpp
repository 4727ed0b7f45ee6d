/*
 * Registers the bottom of the node hierarchy: plainNode reads the common properties, tintNode adds
 * the colour, and tileAtlasNode is made from an image, a cell size and a capacity.
 */
#include "base/import.h"
#include "engine/tile_sheet.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

Product createTileAtlas(const Value& options) {
    for (const std::string key : {"tile", "tileWidth", "tileHeight", "itemsToRender"})
        require(options.has(key), "tileAtlasNode must have feild - " + key);
    const Size cell{options["tileWidth"].asNumber(), options["tileHeight"].asNumber()};
    // Negative counts become 0 before the cast, which would turn -1 into the largest std::size_t.
    const auto capacity = static_cast<std::size_t>(std::max(0, options["itemsToRender"].asInt()));
    return make<TileSheet>(imageOf(options["tile"]), cell, capacity);
}

struct Types {
    Types() {
        registerLoader("plainNode", {}, createPlain<Node>, readCommonProperties);
        registerLoader("tintNode", {"plainNode"}, {}, readColor);
        registerLoader("tileAtlasNode", {"tintNode"}, createTileAtlas, readNothing);
    }
};
const Module<Types> types("interface.builder.parsers.parse_node");

} // namespace
} // namespace qz::ui_loader
