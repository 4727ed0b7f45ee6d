/*
 * Lets a ribbon follow the finger over a grey scene. Dragging only sets the streak's position; its
 * own updates turn the movement into points and let them wear off, so the ribbon vanishes soon
 * after the finger rests.
 */
#include "engine/widgets/layer.h"
#include "showcase/ribbon_streak.h"
#include "showcase/testcases/cases.h"

namespace qz::showcase::test_ribbon_streak {

using namespace engine;

namespace {

// A point 0.15 seconds old is half worn, and the band is 10 wide there. At 60 frames a second
// about 18 points live at once, so age ends them before the limit of 30 does.
constexpr RibbonStreak::Shape kShape{.mostPoints = 30,
                                     .headWidth = 20,
                                     .tailWidth = 0,
                                     .life = 0.3f,
                                     .shortestStep = 1,
                                     .opacity = 1,
                                     .headColor = {255, 255, 0},
                                     .tailColor = {255, 0, 0}};

class CMouseRibbonStreakScene : public GreyScene {
public:
    CMouseRibbonStreakScene() {
        auto& layer = add<Layer>();
        auto& streak = layer.add<RibbonStreak>("scripts/showcase/images/ribbon.png", kShape);
        layer.setTouchHandler({.began = [](Vec2) { return true; },
                               .moved = [&streak](Vec2 touch) { streak.setPosition(touch); }});
    }
};

} // namespace

CaseScene test() {
    return {make<CMouseRibbonStreakScene>()};
}

} // namespace qz::showcase::test_ribbon_streak
