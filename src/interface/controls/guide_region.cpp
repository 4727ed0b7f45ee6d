/*
 * Turns the text by which a step names a place into a rectangle, and tests points against it. A
 * control's bounds are copied at the time of the lookup, so the area doesn't follow a control that
 * moves later. Empty text gives an empty Region, which callers must tell apart from the nullopt of
 * a failure.
 */
#include "interface/controls/guide_region.h"

#include "base/log.h"
#include "core/strings.h"
#include "interface/layout_mgr.h"

namespace qz::novice_guide {
namespace {

std::optional<Region> parseRectangle(const std::string& text) {
    const auto pieces = core::split(text.substr(1, text.size() - 2), ",");
    std::vector<double> numbers;
    for (const std::string& piece : pieces) {
        if (const auto number = core::parseNumber(core::trim(piece)))
            numbers.push_back(*number);
    }
    // Both counts matter: "[1,2,x,4,5]" yields four numbers, but from five pieces, and is refused.
    if (pieces.size() != 4 || numbers.size() != 4) {
        log::error("控件 %s 有问题[无getRect的接口~~~]！", text);
        return std::nullopt;
    }
    return Region{{numbers[0], numbers[1], numbers[2], numbers[3]}};
}

std::optional<Region> findControl(const std::string& path) {
    const auto names = core::split(path, ".");
    const CWidget* screen = layout_mgr::get(names.front());
    if (!screen)
        return std::nullopt;

    const engine::Node* control = &screen->root();
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (!dynamic_cast<const Widget*>(control)) {
            log::error("控件 %s 有问题[无获取子窗口的接口~~~]！", path);
            return std::nullopt;
        }
        // In "a.b.c" the screen `a` looks up `b` itself, and `c` is then sought from `b`.
        control = i == 1 ? screen->getWidgetByName(names[i]) : control->childByName(names[i]);
        if (!control) {
            log::error("No such children named: %s", names[i]);
            return std::nullopt;
        }
    }

    const Region region{control->worldBounds(), control};
    if (region.empty()) {
        log::error("控件 %s 有问题[无getRect的接口~~~]！", path);
        return std::nullopt;
    }
    return region;
}

} // namespace

// The far edges are pulled in by one: an area of x 10 and width 30 accepts 10 to 39, and
// containsInset() 11 to 39.
bool Region::contains(engine::Vec2 point) const {
    return point.x >= area.x && point.x <= area.right() - 1 && point.y >= area.y &&
           point.y <= area.top() - 1;
}

bool Region::containsInset(engine::Vec2 point) const {
    return contains(point) && point.x >= area.x + 1 && point.y >= area.y + 1;
}

std::optional<Region> resolveRegion(const std::string& text) {
    if (text.empty())
        return Region{};
    return text.front() == '[' ? parseRectangle(text) : findControl(text);
}

} // namespace qz::novice_guide
