/*
 * Builds a backdrop from one picture and two looping effects, all placed at the centre of the
 * design size. The very low z order keeps it behind widgets of higher order, and nothing here
 * changes after construction.
 */
#include "screens/shell/ui_back_ground.h"

#include "engine/sprite.h"
#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"

namespace qz {
namespace {

constexpr int kBehindEverything = -999;
constexpr engine::Vec2 kCentre = engine::kDesignSize.centre();

const layout_mgr::ScreenClass<CUiBackground> kScreenClass("ui_back_ground.CUiBackground");

} // namespace

CUiBackground::CUiBackground(const std::string& layout) : CWidget(layout) {
    add<engine::Sprite>("loadui/ui/background.png").setPosition(kCentre);
    setZOrder(kBehindEverything);
    common_fun::addLoopingEffect(*this, "images/effect/zhuti_xingxing/zhuti_xingxing.sam", kCentre);
    common_fun::addLoopingEffect(*this, "images/effect/zhuti_liuxing/zhuti_liuxing.sam", kCentre);
}

} // namespace qz
