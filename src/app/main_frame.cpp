#include "app/main_frame.h"

#include "base/collectgar.h"
#include "base/import.h"
#include "base/tick_mgr.h"
#include "core/saturating.h"
#include "core/trap.h"
#include "interface/all_message_box.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "interface/mum.h"
#include "interface/shake.h"
#include "platform/clock.h"
#include "rules/global.h"
#include "rules/records/player.h"

namespace qz::main_frame {
namespace {

constexpr void (*kStages[])(double elapsed, double nowTick) = {
    tick_mgr::process, layout_mgr::process,      mum::process,
    shake::process,    all_message_box::process, novice_guide::process,
};

struct State {
    std::int64_t lastCountedSecond = -1;
};
const Module<State> state("frame.main_frame");

/// A stall counts as one second, however long it was.
void countOnlineTime() {
    const std::int64_t second = platform::clock::now();
    if (second <= std::exchange(state->lastCountedSecond, second))
        return;
    if (const WealInfoView weal = player().wealInfo(); weal.exists())
        weal.setTime(addSat(weal.time(), 1));
}

} // namespace

void process(double elapsed) {
    advanceClock(elapsed);
    // Each stage has its own trap, so that one that fails every frame cannot starve the later ones.
    for (const auto stage : kStages)
        trap([&] { stage(elapsed, nowTick()); });
    countOnlineTime();
    collectgar::memCollectGarbage({global::GC.allow_step, global::GC.gcstep_threshold,
                                   global::GC.gcstep_uplimit, global::GC.gcstep_default});
}

} // namespace qz::main_frame
