// The arena.

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "screens/pvp/ui_athletics.h"
#include "screens/pvp/ui_athletics_rank.h"
#include "screens/pvp/ui_athletics_state.h"

namespace qz::netclient {
namespace {

// Put in front of the prizes both in the box's message and in the prompts for exchanged items.
const std::string kCongratulation = "恭喜你获得";

std::string describe(const ItemCount& item) {
    return format("%d个%s", item.count, itemName(item.id));
}

// Fields are merged one by one: those absent from the message keep their former values. The panel
// is refreshed if its layout already exists, and is not loaded just for this.
void onSyncMatchInfo(const Value& msg) {
    for (const auto& [name, field] : msg.entries())
        arena().value().set(name, field);
    if (layout_mgr::findLayout("athletics_state"))
        layout_mgr::get<CUiAthleticsState>().onUpdataAthleticsInfo(arena());
}

// Passed on without a check of the result.
void onQuestMatchPlayerRet(const Value& msg) {
    layout_mgr::get<CUiAthletics>().onQuestMatchPlayer(RivalView(msg));
}

void onMatchPlayerRet(const Value& msg) {
    if (accepted(msg))
        setArenaOutcome(msg);
}

// The parts follow each other without separators, and amounts of zero are left out: 10 and 500
// with no items give "恭喜你获得10星元500银币".
void onGetMatchPrizeRet(const Value& msg) {
    if (!accepted(msg))
        return;
    const PrizeView prize(msg["prize"]);
    std::string text = kCongratulation;
    if (prize.rmb() > 0)
        text += format("%d星元", prize.rmb());
    if (prize.money() > 0)
        text += format("%d银币", prize.money());
    for (const ItemCount& item : prize.items())
        text += describe(item);
    message::show("", text, "cancel");

    // The list of boxes is redrawn when the panel shows it; in another mode the panel is left as
    // it is.
    auto& panel = layout_mgr::get<CUiAthleticsState>();
    if (panel.getState() == CUiAthleticsState::ListMode::Box)
        panel.onUpdatalistBox();
}

void onGetRankPrizeRet(const Value& msg) {
    if (accepted(msg))
        prompt::show("领取每日竞技宝箱成功");
}

// The items lie in the message itself here, not under "prize", and each gets a prompt of its own.
void onMctchChangeRet(const Value& msg) {
    if (!accepted(msg))
        return;
    for (const ItemCount& item : PrizeView(msg).items())
        prompt::show(kCongratulation + describe(item));
}

// The ranking is stored whichever screen is open, and before either reads it. An empty one is
// stored too, but redraws nothing.
void onQueryMctchRankRet(const Value& msg) {
    setRanking(msg);
    if (ranking().empty())
        return;
    if (layout_mgr::state() == "athletics_rank")
        layout_mgr::get<CUiAthleticsRank>().onUpdataRankInfo(ranking());
    else if (layout_mgr::state() == "athletics")
        layout_mgr::get<CUiAthletics>().rankInfo();
}

const Replies kReplies{
    {"SC_SyncMatchInfo", onSyncMatchInfo},
    {"SC_QuestMatchPlayerRet", onQuestMatchPlayerRet},
    {"SC_MatchPlayerRet", onMatchPlayerRet},
    {"SC_GetMatchPrizeRet", onGetMatchPrizeRet},
    {"SC_GetRankPrizeRet", onGetRankPrizeRet},
    {"SC_MctchChangeRet", onMctchChangeRet},
    {"SC_QueryMatchRankRet", onQueryMctchRankRet},
};

} // namespace
} // namespace qz::netclient
