/*
 * Computes the money tree's limits, income and grade from the game settings.
 */
#include "rules/money_tree.h"

#include "consts/game_set.h"
#include "rules/common_fun.h"

namespace qz::money_tree {

int usesAllowed(int vip) {
    return GameSet.FreeGoodMoneyTimes + GameSet.GoodMoneyTimes[vip];
}

// The two factors multiply each other: 1000 with 0.5 and 0.2 gives 1000 + 100 = 1100.
int silverFor(double money, int vip, int lv) {
    return common_fun::roundUp(money +
                               money * GameSet.GoodMoneyVip[vip] * GameSet.GoodMoneyPlayerLv[lv]);
}

int gradeFor(int shakes) {
    if (shakes <= GameSet.ShakeTime1)
        return 1;
    return shakes <= GameSet.ShakeTime2 ? 2 : kTopGrade;
}

} // namespace qz::money_tree
