/*
 * Copies a finished course field by field into a new report record, walking its waves, bouts,
 * groups and actions in order.
 */
#include "rules/battle_course.h"

namespace qz::course {
namespace {

void write(const Action& action, const BattleActionView& view) {
    view.setIdx(action.slot);
    view.setSkillId(action.skillId);
    for (const auto& [slot, harm] : action.harms)
        view.addHarm(slot, harm.type, harm.value, harm.hp);
}

// Recurses through the nested vectors, with one appended list per level, until the parts are
// actions and the overload above takes them.
template <class Part, class View>
void write(const std::vector<Part>& parts, const RecordMap<View>& list) {
    for (const Part& part : parts)
        write(part, list.append());
}

} // namespace

BattleReportView toReport(const Course& course, CombatType type, int id) {
    const BattleReportView report(Value::table());
    report.setId(id);
    report.setType(type);
    report.setWin(course.win);
    write(course.waves, report.waves());
    // The cast drops the fraction, so a speed of 12.9 is reported as 12.
    for (const auto& [position, speed] : course.speeds)
        report.speed().set(position, static_cast<int>(speed));
    for (const auto& [key, enemy] : course.enemies) {
        report.enemy().at(key).setId(enemy.id);
        report.enemy().at(key).setType(enemy.type);
        report.enemy().at(key).setSpeed(static_cast<int>(enemy.speed));
    }
    return report;
}

} // namespace qz::course
