#pragma once

#include "engine/widgets/input_router.h"
#include "engine/widgets/layer.h"
#include "engine/widgets/layout_loader.h"
#include "support/engine_fixture.h"

namespace qz::test {

/// A stage that takes input.
class WidgetStage : public Stage {
public:
    /// Shows a layout in a layer of its own, and returns that layer.
    engine::Layer& show(std::string_view json, int z = 0) {
        auto& layer = director.scene().add<engine::Layer>();
        layer.setZ(z);
        layer.setTouchPriority(-z);
        layer.adopt(engine::buildLayout(json, "test.json"));
        return layer;
    }

    void touch(platform::TouchPhase phase, engine::Vec2 point) {
        router.handle(platform::TouchEvent{phase, point.x, point.y});
    }

    void tap(engine::Vec2 point) {
        touch(platform::TouchPhase::Began, point);
        touch(platform::TouchPhase::Ended, point);
        director.step(kFrame);
    }
    void tap(const engine::Node& node) { tap(node.worldBounds().centre()); }

    /// Rests for `pause` seconds before lifting; without a pause it is a fling.
    void drag(engine::Vec2 from, engine::Vec2 to, double pause = 0.5) {
        constexpr int kSteps = 10;
        touch(platform::TouchPhase::Began, from);
        for (int step = 1; step <= kSteps; ++step) {
            touch(platform::TouchPhase::Moved, from + (to - from) * step / kSteps);
            director.step(kFrame);
        }
        advance(pause);
        touch(platform::TouchPhase::Ended, to);
    }

    std::vector<std::string> texts() const { return engine::visibleTexts(director.scene()); }

    engine::InputRouter router;
};

} // namespace qz::test
