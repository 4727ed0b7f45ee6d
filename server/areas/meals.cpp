// Group meals: one at any hour, one at noon and one at night.

#include <array>

#include "consts/game_set.h"
#include "platform/clock.h"
#include "server/area.h"

namespace qz::server {
namespace {

struct Meal {
    /// The player's count of such meals left today.
    const char* left;
    global::HourWindow hours;
    int stamina;
};

/// By the `type` of the request.
constexpr std::array<Meal, 3> kMeals{{
    {PlayerView::kDayTimeDine, {0, 24}, GameSet.CommonResumeStamina},
    {PlayerView::kNoonTimeDine, GameSet.DineTime.noonTime, GameSet.SpecialResumeStamina},
    {PlayerView::kAfterNoonTimeDine, GameSet.DineTime.nightTime, GameSet.SpecialResumeStamina},
}};

void layTable(Role& role) {
    for (const Meal& meal : kMeals)
        role.record().set(meal.left, 1);
}

void eat(Request& request) {
    const int type = request.number("type", 0, kMeals.size() - 1);
    const Meal& meal = kMeals[static_cast<std::size_t>(type)];
    request.refuseInReply(Value::table({{"type", type}}));
    Role& role = request.role;
    const int left = role.record()[meal.left].asInt();
    expect(left > 0, "AlreadyClaimed");
    expect(meal.hours.holds(platform::clock::localTime().hour), "NotReady");

    role.record().set(meal.left, left - 1);
    role.addStamina(meal.stamina);
    request.replyOk("SC_EatRet", Value::table({{"type", type}}));
}

const AreaRegistration
    area({.name = "meals", .requests = {{"CS_Eat", {eat, "SC_EatRet"}}}, .onNewDay = layTable});

} // namespace
} // namespace qz::server
