// The money tree: silver for premium currency, more of it for a harder shake.

#include "rules/money_tree.h"

#include "consts/game_set.h"
#include "server/area.h"
#include "settings/system_tables.h"

namespace qz::server {
namespace {

// Sells silver for premium currency, at a price and yield set by how often the tree was shaken
// that day. goodMoneyTimes starts again at 0 each day, while goodMoneyAllTimes is set to 0 at
// creation and then keeps growing.
void plantTree(Role& role) {
    role.player().setGoodMoneyAllTimes(0);
}

void regrowTree(Role& role) {
    role.player().setGoodMoneyTimes(0);
}

void shakeTree(Request& request) {
    request.refuseInReply();
    const int grade = request.number("grade", 1, money_tree::kTopGrade);
    Role& role = request.role;
    const PlayerView player = role.player();
    role.expectLevel(GameSet.ActivePlayerLv.LuckyCharm);
    // The number of the shake about to happen, which is also its row: after 2 shakes, row 3
    // applies. It needs both a row in the table and an allowance for the player's vip level.
    const int use = player.goodMoneyTimes() + 1;
    const auto* row = settings::LuckyCharmMoney.find(use);
    expect(row && use <= money_tree::usesAllowed(player.vip()), "LimitReached");

    role.payRmb(row->rmb);
    const int silver =
        money_tree::silverFor(row->income.at(grade).money, player.vip(), player.lv());
    role.addMoney(silver);
    player.setGoodMoneyTimes(use);
    player.setGoodMoneyAllTimes(player.goodMoneyAllTimes() + 1);
    request.replyOk("SC_UseLuckyCharmRet", Value::table({{"count", silver}}));
}

const AreaRegistration area({.name = "money_tree",
                             .requests = {{"CS_UseLuckyCharm", {shakeTree, "SC_UseLuckyCharmRet"}}},
                             .onCreate = plantTree,
                             .onNewDay = regrowTree});

} // namespace
} // namespace qz::server
