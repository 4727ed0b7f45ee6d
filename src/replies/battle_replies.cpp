// The answers to a request for a battle, and a stage's prizes for firsts.

#include "interface/gift_bag.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "rules/campaign.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "rules/reward_list.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/ui_entrybattle.h"
#include "screens/campaign/ui_challenge.h"
#include "screens/pvp/ui_conquer.h"
#include "screens/pvp/ui_conquer_rescue.h"

namespace qz::netclient {
namespace {

// The current battle and its flags are set before the switch to "entrybattle", so that the screen
// already finds them when it opens; the report itself is handed over after the switch.
void onSyncBattleReport(const Value& msg) {
    const BattleReportView report(msg);
    combat_mgr::setCurrent(report.type(), report.id());
    combat_mgr::setPreCombated(false);
    combat_mgr::setMsgtimeOut(true);
    layout_mgr::switchState("entrybattle");
    layout_mgr::get<CUiEntryBattle>().entrybattle(report);

    // A Slave battle has two possible origins, and the fight state of the conquer page tells which
    // screen gets the result. A Duplicate battle records its assessment for this player under the
    // report's id. Other types need nothing more.
    if (report.type() == CombatType::Slave && ui_conquer::getFightState())
        ui_conquer::page().onUpdataResult(report);
    else if (report.type() == CombatType::Slave)
        layout_mgr::get<CUiConquerRescue>().onUpdataResult(report);
    else if (report.type() == CombatType::Duplicate)
        common_fun::setRaidRate(player().id(), report.id(), report.assess());
}

// Whichever screen asked, the stage challenge is put back; any other is by its RequestLock.
void onBattleRet(const Value& msg) {
    // The answer has come, so the timeout must not fire any more.
    combat_mgr::disarmTimeout();
    layout_mgr::get<CUiChallenge>().enter("", "");
    combat_mgr::setPreCombated(false);
    message::showOpResult(resultOf(msg), msg["info"].sequence());
}

// Differs from the handler below in nothing but the caption: both turn the message's prizes into a
// reward list and show it as a gift bag.
void onBattlePrize(const Value& msg) {
    gift_bag::show(rewardList(PrizeView(msg)), global::giftFont.battleGift[1]);
}

void onBattleThreePrize(const Value& msg) {
    gift_bag::show(rewardList(PrizeView(msg)), global::giftFont.battleThreeGift[1]);
}

const Replies kReplies{
    {"SyncBattleReport", onSyncBattleReport},
    {"SC_BattleRet", onBattleRet},
    {"SC_BattleFirstPassPrize", onBattlePrize},
    {"SC_BattleFirstThreePrize", onBattleThreePrize},
};

} // namespace
} // namespace qz::netclient
