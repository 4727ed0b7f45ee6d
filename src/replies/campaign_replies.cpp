// The world map's star boxes, and sweeps.

#include "interface/layout_mgr.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "rules/records/player.h"
#include "screens/campaign/ui_explore.h"
#include "screens/campaign/ui_raid.h"

namespace qz::netclient {
namespace {

// The box is marked as taken in the record of its exploreId before the screen is told, so a redraw
// from the record shows it taken. A refusal changes neither.
void onGetStarPrize(const Value& msg) {
    if (!accepted(msg))
        return;
    const int idx = msg["idx"].asInt();
    player().getStarPrize().at(msg["exploreId"].asInt()).set(idx);
    layout_mgr::get<CUiExplore>().onGetStarPrizeRet(idx);
}

void onRaidsReward(const Value& msg) {
    layout_mgr::get<CUiRaid>().raidsReward(msg);
}

// An accepted start already carries a reward in the form of SC_RaidsReward, so both take the same
// path.
void onBeginRaids(const Value& msg) {
    if (accepted(msg))
        onRaidsReward(msg);
}

/// Carries nothing but its result.
constexpr auto onCompletedImmediately = onOpResult;

const Replies kReplies{
    {"SC_GetStarPrizeRet", onGetStarPrize},
    {"SC_BeginRaids", onBeginRaids},
    {"SC_RaidsReward", onRaidsReward},
    {"SC_CompletedImmediately", onCompletedImmediately},
};

} // namespace
} // namespace qz::netclient
