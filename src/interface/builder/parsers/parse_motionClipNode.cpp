/*
 * Registers motionClipNode as a known type below plainNode, though creating one always fails.
 */
#include "base/import.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

struct Types {
    Types() { registerLoader("motionClipNode", {"plainNode"}, createNotImplemented, readNothing); }
};
const Module<Types> types("interface.builder.parsers.parse_motionClipNode");

} // namespace
} // namespace qz::ui_loader
