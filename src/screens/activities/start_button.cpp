/*
 * Lays a looping effect over the page's `anim` control, offset by 18 on the y axis from its centre
 * and drawn at zorder::EffectLayer3.
 */
#include "screens/activities/start_button.h"

#include "engine/animation.h"
#include "interface/common_fun_display.h"
#include "interface/zorder.h"

namespace qz {

void markStartButton(CWidget& page) {
    constexpr engine::Vec2 kLift{0, 18};
    Widget& select = page.at("anim");
    common_fun::addLoopingEffect(select,
                                 "images/effect/fuben_xuanzhekuang_01/fuben_xuanzhekuang_01.sam",
                                 select.size().centre() + kLift, zorder::EffectLayer3);
}

} // namespace qz
