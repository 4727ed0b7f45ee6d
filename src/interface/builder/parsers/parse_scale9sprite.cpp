/*
 * Builds an image with a stretching middle from a file, a required cut and the middle's rectangle.
 * insetsAround() turns that rectangle into the margins that NineSlice takes.
 */
#include "base/import.h"
#include "engine/sprite.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

/// The description gives the middle that stretches: `left` is its x and `right` its y.
Insets insetsAround(const Value& middle, Size whole) {
    const Vec2 corner{middle["left"].asNumber(), middle["right"].asNumber()};
    const Rect stretched(corner, sizeOf(middle));
    // With `left` 20 and width 50 in an image 100 wide, the right margin is 30. A middle that
    // reaches past the edge gives 0, not a negative margin.
    return {corner.x, corner.y, std::max(0.f, whole.width - stretched.right()),
            std::max(0.f, whole.height - stretched.top())};
}

Product createNineSlice(const Value& options) {
    const Value rect = required(options, "rect");
    const Image image = imageOf(required(options, "sprite9fileName"), rect);
    const Size window = sizeOf(required(options, "winSize"));
    // Half of `winSize` each way, so 200 by 100 gives 100 by 50.
    Owned<NineSlice> slice = make<NineSlice>("", Size{window.width / 2, window.height / 2});
    slice->setImage(image);
    // Measured against the cut image, not the whole file.
    slice->setInsets(insetsAround(required(options, "rectInsets"), image.size()));
    slice->setPosition(pointOf(required(options, "position")));
    return slice;
}

struct Types {
    Types() { registerLoader("nineSliceImage", {"tintNode"}, createNineSlice, readNothing); }
};
const Module<Types> types("interface.builder.parsers.parse_scale9sprite");

} // namespace
} // namespace qz::ui_loader
