#include "rules/battle_course.h"

namespace qz::course {
namespace {

Value toValue(const Action& action) {
    const Value harms = Value::table();
    for (const auto& [slot, harm] : action.harms)
        harms.set(slot,
                  Value::table({{"hp", harm.hp}, {"type", harm.type}, {"value", harm.value}}));
    return Value::table({{"idx", action.slot}, {"skillId", action.skillId}, {"info", harms}});
}

template <class Part>
Value toValue(const std::vector<Part>& parts) {
    const Value list = Value::table();
    for (const Part& part : parts)
        list.append(toValue(part));
    return list;
}

} // namespace

Value toReport(const Course& course, CombatType type, int id) {
    const Value report = Value::table(
        {{"id", id}, {"type", type}, {"win", course.win}, {"info", toValue(course.waves)}});
    for (const auto& [position, speed] : course.speeds)
        report.child("speed").set(position, speed);
    for (const auto& [key, enemy] : course.enemies)
        report.child("enemy").set(
            key, Value::table({{"id", enemy.id}, {"speed", enemy.speed}, {"type", enemy.type}}));
    return report;
}

} // namespace qz::course
