/*
 * Fills in the header's vitals and puts looping marks on the strip's icons. Each mark is a child
 * found again by its tag, so the icon itself holds the state and drawing can be repeated.
 */
#include "screens/activities/activity_header.h"

#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/zorder.h"
#include "rules/records/player.h"

namespace qz::activity_header {
namespace {

/// A looping animation on an icon of the strip.
struct IconMark {
    const char* animation;
    int tag;
};
// The tags must differ, since both marks can sit on one icon and each is removed by its own.
constexpr IconMark kGlow{"images/effect/huodong_02/huodong_02.sam", 999};
constexpr IconMark kRing{"images/effect/huodong_01/huodong_01.sam", 1000};

// A mark already present is left running, so a redraw neither restarts nor doubles it; its layer
// stays as first given too.
void showMark(Widget& icon, const IconMark& mark, bool shown, int z) {
    if (!shown)
        icon.removeChildByTag(mark.tag);
    else if (!icon.childByTag(mark.tag))
        common_fun::addLoopingEffect(icon, mark.animation, icon.size().centre(), z)
            .setTag(mark.tag);
}

} // namespace

void drawVitals(Widget& header, const char* level) {
    const PlayerView me = player();
    header.at(level).setNumber(me.lv());
    header.at("energy_count").setText(format("%d/%d", me.energy(), me.maxEnergy()));
    header.at("stamina_count").setText(format("%d/%d", me.stamina(), me.maxStamina()));
}

void drawMarks(Widget& icon, bool glows, bool chosen, int glowZ) {
    showMark(icon, kGlow, glows, glowZ);
    showMark(icon, kRing, chosen, zorder::EffectLayer0);
}

void dropRing(Widget& icon) {
    showMark(icon, kRing, false, zorder::EffectLayer0);
}

} // namespace qz::activity_header
