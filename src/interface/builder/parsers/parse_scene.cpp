/*
 * Builds sceneNode as an ordinary Node that starts at the design size, with plainNode as its
 * parent and no keys of its own.
 */
#include "base/import.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

Product createScene(const Value&) {
    Owned<> scene = make<Node>();
    scene->setSize(kDesignSize);
    return scene;
}

struct Types {
    Types() { registerLoader("sceneNode", {"plainNode"}, createScene, readNothing); }
};
const Module<Types> types("interface.builder.parsers.parse_scene");

} // namespace
} // namespace qz::ui_loader
