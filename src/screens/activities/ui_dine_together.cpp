/*
 * Shows two dishes, one for the daily meal and one shared by the noon and night meals, and asks
 * the server for a meal when a dish is tapped. onReSet() decides from the player's record and the
 * two window states what the second dish serves, and the tap handler acts on that stored choice.
 * The reply redraws the dishes and announces the stamina gained.
 */
#include "screens/activities/ui_dine_together.h"

#include "consts/game_set.h"
#include "core/format.h"
#include "engine/animation.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/prompt.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"

namespace qz {
namespace {

constexpr const char* kEatenToday = "今天已聚过餐,明天再来吧！";

engine::Node& addSteam(Widget& panel, engine::Vec2 position) {
    auto& steam = common_fun::addLoopingEffect(panel, "images/effect/shiwuyan_01/shiwuyan_01.sam",
                                               position, zorder::Notify);
    // The steam starts hidden, and onReSet() shows it over a dish that can be eaten.
    steam.setVisible(false);
    return steam;
}

bool passesMealGate() {
    return passesFeatureGate(GameSet.ActivePlayerLv.DineTogether, "聚餐");
}

} // namespace

CUiDineTogether::CUiDineTogether(const std::string& layout)
    : CWidget(layout), mFog1(addSteam(at("dine_together_panel"), {170, 510})),
      mFog2(addSteam(at("dine_together_panel"), {510, 510})) {
    onTap("day_time_food", &CUiDineTogether::onEatDayTime);
    onTap("periods_time_food", &CUiDineTogether::onEatPeriodTime);
}

bool CUiDineTogether::getCanEat() {
    const PlayerView me = player();
    const int hour = platform::clock::localTime().hour;
    // A daily meal counts at any hour. The other two need both a portion left and the local hour
    // inside their own window.
    return me.dayTimeDine() > 0 ||
           (me.noonTimeDine() > 0 && GameSet.DineTime.noonTime.holds(hour)) ||
           (me.afterNoonTimeDine() > 0 && GameSet.DineTime.nightTime.holds(hour));
}

void CUiDineTogether::onReSet(EatState noonState, EatState afterState) {
    const PlayerView me = player();
    // This ignores the hour on purpose of the message alone: it tells "not ready" from "already
    // eaten" when the second dish serves nothing.
    mExtraMealLeft = me.noonTimeDine() > 0 || me.afterNoonTimeDine() > 0;
    // Cleared on each redraw, or a meal would stay on offer after its window had closed. If both
    // windows were reached, noon would be served first.
    mServed.reset();
    if (noonState == EatState::Reach && me.noonTimeDine() > 0)
        mServed = Meal::Noon;
    else if (afterState == EatState::Reach && me.afterNoonTimeDine() > 0)
        mServed = Meal::Night;

    const auto& skins = global::dineTogetherImage;
    const bool dailyLeft = me.dayTimeDine() > 0;
    mFog1.setVisible(dailyLeft);
    at("day_time_food").setImage(dailyLeft ? skins.DayTimeNomal : skins.DayTimeGray);
    mFog2.setVisible(mServed.has_value());
    at("periods_time_food").setImage(mServed ? skins.PeriodTimeNomal : skins.PeriodTimeGray);
}

void CUiDineTogether::onEatDayTime() {
    if (!passesMealGate())
        return;
    if (player().dayTimeDine() > 0)
        network_mgr::send("CS_Eat", Value::table({{"type", Meal::Daily}}));
    else
        prompt::show(kEatenToday);
}

void CUiDineTogether::onEatPeriodTime() {
    if (!passesMealGate())
        return;
    // The type sent is the one chosen at the last redraw, so the request matches the dish on
    // screen. With nothing served, a portion still left brings the hint to wait, and none left the
    // notice that today's meals are eaten.
    if (mServed)
        network_mgr::send("CS_Eat", Value::table({{"type", *mServed}}));
    else
        prompt::show(mExtraMealLeft ? "牛排还没熟哦亲,耐心等等吧！" : kEatenToday);
}

void CUiDineTogether::onEatRet(const Value& msgData) {
    // Passing NotReach twice takes the second dish off until the hub next reports the real
    // windows. A quick second tap in between sends no further request for it.
    onReSet(EatState::NotReach, EatState::NotReach);
    // The daily meal has its own stamina amount, and noon and night share the other.
    const bool daily = msgData["type"] == Value(Meal::Daily);
    prompt::show(format("吃完如此美味，瞬间补充%d体力！",
                        daily ? GameSet.CommonResumeStamina : GameSet.SpecialResumeStamina));
}

} // namespace qz
