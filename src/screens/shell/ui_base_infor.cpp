/*
 * Shows the player's record as a sheet and counts the recovery of stamina and energy between
 * updates. onUpdataBaseInfor() redraws the labels and lets restart() work out both countdowns from
 * the record. process() then moves them on second by second, adding points as they fall due. The
 * time of the last step lies in module state, so building the sheet again does not restart the
 * rhythm.
 */
#include "screens/shell/ui_base_infor.h"

#include <algorithm>
#include <cmath>

#include "base/import.h"
#include "base/time_mgr.h"
#include "consts/game_set.h"
#include "core/format.h"
#include "core/saturating.h"
#include "interface/countdown.h"
#include "interface/layout_mgr.h"
#include "rules/daily_chances.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "rules/records/pvp.h"
#include "screens/shell/ui_status.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiBaseInfor> kScreenClass("ui_base_infor.CUiBaseInfor");

struct State {
    /// The frame clock at the last step of the countdowns; a sheet built again goes on from it.
    double lastStep = 0;
};

const Module<State> sheet("interface.ui.ui_base_infor");

// All three fields are needed before mealText() may be used; until then the row is left alone.
bool knowsMeals(const PlayerView& me) {
    return me.has(PlayerView::kDayTimeDine) && me.has(PlayerView::kNoonTimeDine) &&
           me.has(PlayerView::kAfterNoonTimeDine);
}

std::string mealText(const PlayerView& me) {
    // One meal at 0 is enough to change the text to taken.
    const bool allLeft =
        me.dayTimeDine() > 0 && me.noonTimeDine() > 0 && me.afterNoonTimeDine() > 0;
    return allLeft ? "未领取" : "已领取";
}

int freeListenSites(const PlayerView& me) {
    const auto isTaken = [](const ListenSiteView& site) { return site.slotIndex() > 0; };
    const auto taken = std::ranges::count_if(me.listen().all(), isTaken);
    return GameSet.InitListenListCount - static_cast<int>(taken);
}

} // namespace

CUiBaseInfor::CUiBaseInfor(const std::string& layout)
    : CWidget(layout), mStamina{PlayerView::kStamina, PlayerView::kMaxStamina,
                                PlayerView::kTimeStamina, GameSet.StaminaResumeTime},
      mEnergy{PlayerView::kEnergy, PlayerView::kMaxEnergy, PlayerView::kTimeEnergy,
              GameSet.EnergyResumeTime} {
    at("enter_image").setImage(global::SureButtonImage.Normal);
    at("out_line").setImage(global::systemImageOutLine);
    onTap("enter", &CUiBaseInfor::onConfirm);
    onTap("change_image", [] { layout_mgr::switchState("base_infor_change"); });
}

void CUiBaseInfor::process(double nowTick) {
    // Called more often than once a second, this drops the extra calls, since countSecond() takes
    // off one second each time.
    if (nowTick - sheet->lastStep < 1)
        return;
    sheet->lastStep = nowTick;
    // Energy has its turn when stamina's step succeeds. That step fails when stamina is below its
    // maximum and the record has no time field for it.
    if (countSecond(mStamina))
        countSecond(mEnergy);
}

void CUiBaseInfor::onUpdataBaseInfor() {
    // An update may arrive in another state. The sheet is hidden then, but its labels and
    // countdowns are still refreshed.
    if (layout_mgr::state() != "base_infor")
        setVisible(false);
    drawPlayer();
    drawDailyActivities();
    restart(mStamina);
    restart(mEnergy);
}

void CUiBaseInfor::drawPlayer() {
    const PlayerView me = player();
    at("player_image").setImage(global::playerIcon[me.icon()]);
    at("hero_name").setText(me.name());
    at("vip_grade").setNumber(me.vip());
    at("exp").setNumber(me.exp());
    at("grade").setNumber(me.lv());
    // This field and those tested below may be absent from the record; their labels then keep what
    // they showed.
    if (me.has(PlayerView::kLineupInfo))
        at("hero_count").setText(format("%d/%d", me.lineupInfo().size(), GameSet.MaxLineupNum));
    if (me.has(PlayerView::kRmb))
        at("rmb").setText(std::to_string(me.rmb()));
    if (me.has(PlayerView::kFight))
        at("attack").setNumber(std::ceil(me.fight()));
    if (me.has(PlayerView::kMoney))
        at("money").setText(std::to_string(me.money()));
    at("sport_rank").setNumber(arena().rank());
    at("enslave_count").setNumber(daily_chances::slaveCount());
}

void CUiBaseInfor::drawDailyActivities() {
    const PlayerView me = player();
    // A row whose field the record lacks keeps what it showed.
    const auto drawIfKnown = [&](std::string_view label, const char* field, int number) {
        if (me.has(field))
            at(label).setNumber(number);
    };
    if (knowsMeals(me))
        at("dine_together_count").setText(mealText(me));
    at("sign_count").setText(daily_chances::hasSignedToday() ? "已签到" : "未签到");
    // Shows the free turns that are left. Once more turns were used than are free, the row stays
    // at 0.
    drawIfKnown("lucky_count", PlayerView::kGoodMoneyTimes,
                std::max(subSat(GameSet.FreeGoodMoneyTimes, me.goodMoneyTimes()), 0));
    // Each crossing costs a point of energy.
    drawIfKnown("worm_hole_count", PlayerView::kEnergy, me.energy());
    drawIfKnown("listen_count", PlayerView::kListen, freeListenSites(me));
}

void CUiBaseInfor::restart(Vital& vital) {
    const Value record = player().value();
    vital.count = record[vital.name].asInt();
    vital.maxCount = record[vital.maxField].asInt();
    drawCount(vital);
    // Without a time there is nothing to count from, and the earlier countdown stays.
    if (!record.has(vital.timeField))
        return;

    int passed = record[vital.timeField].asInt();
    // A wait longer than one recovery is cut to it, so the next point is due at once and the time
    // left is not negative.
    if (passed > vital.recoverTime) {
        passed = vital.recoverTime;
        record.set(vital.timeField, passed);
    }
    // With 7 of 10 points, 300 seconds for each and 100 passed, 2 points come after the next one:
    // 200 seconds to the next and 2 * 300 + 200 = 800 until full. Widening to 64 bits first keeps
    // the product from overflowing int. For a full value the sum may fall below zero, which is not
    // shown, since countSecond() draws zeros.
    const std::int64_t laterPoints = std::int64_t{vital.maxCount} - vital.count - 1;
    vital.secondsToNext = subSat<std::int64_t>(vital.recoverTime, passed);
    vital.secondsToFull = laterPoints * vital.recoverTime + vital.secondsToNext;
}

// Takes one second off a value that is not full and draws both times. It returns false, with the
// time labels untouched, if the record lacks the time field.
bool CUiBaseInfor::countSecond(Vital& vital) {
    std::int64_t toNext = 0;
    std::int64_t toFull = 0;
    if (vital.count < vital.maxCount) {
        // The copies are taken before the wait is started again, so the labels show 0 in the
        // second in which a point arrives.
        toNext = --vital.secondsToNext;
        toFull = --vital.secondsToFull;
        if (toNext <= 0) {
            vital.secondsToNext = vital.recoverTime;
            ++vital.count;
            drawCount(vital);
        }
        const Value record = player().value();
        if (!record.has(vital.timeField))
            return false;
        record.set(vital.timeField, record[vital.timeField].asNumber() + 1);
    }
    // The labels are found by the vital's name, so the layout must have a set of them for each
    // vital.
    drawTime(format("next_time_%s", vital.name), toNext);
    drawTime(format("all_time_%s", vital.name), toFull);
    return true;
}

void CUiBaseInfor::drawCount(const Vital& vital) {
    at(format("%s_count", vital.name)).setText(format("%d/%d", vital.count, vital.maxCount));
}

void CUiBaseInfor::drawTime(const std::string& stem, std::int64_t seconds) {
    // Countdown is given no negative number, even when the counters have run below zero.
    seconds = std::max<std::int64_t>(seconds, 0);
    const Countdown time(seconds);
    at(stem + "_hour").setText(time.hour);
    at(stem + "_min").setText(time.min);
    at(stem + "_sec").setText(time.sec);
}

void CUiBaseInfor::onConfirm() {
    // Leaves the sheet first and then has the status screen refresh its own figures.
    layout_mgr::back();
    layout_mgr::get<CUiStatus>().onUpdataInfor();
}

} // namespace qz
