/*
 * Shrinks one named child of a detail panel to a tenth of its size and lets it grow back within
 * 0.2 seconds; while a guide runs, the child's scale is left alone.
 */
#include "interface/controls/infor.h"

#include "engine/action.h"
#include "interface/controls/novice_guide.h"

namespace qz::infor {
namespace {

constexpr double kStartScale = 0.1;
constexpr double kGrowthSeconds = 0.2;

void popIn(engine::Widget& child) {
    if (novice_guide::running())
        return;
    child.setScale(kStartScale);
    child.run(engine::scaleTo(kGrowthSeconds, 1));
}

} // namespace

void euqipInforMove(engine::Widget& panel) {
    popIn(panel.at("equip"));
}

void skillInforMove(engine::Widget& panel) {
    popIn(panel.at("skill"));
}

void toolsInforMove(engine::Widget& panel) {
    popIn(panel.at("tools"));
}

} // namespace qz::infor
