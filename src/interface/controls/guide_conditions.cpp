/*
 * Decides whether a guide is due, by testing its table row against the finished guides, the
 * player's level and the events seen so far. The vetoes of the row come first, then its checks,
 * all of which must pass.
 */
#include "interface/controls/guide_conditions.h"

#include <algorithm>

#include "core/format.h"
#include "core/strings.h"
#include "core/trap.h"
#include "settings/story_tables.h"

namespace qz::novice_guide {
namespace {

bool wasObtained(const std::set<int>& typeIds, const std::string& param) {
    // An empty parameter or "-1" accepts anything obtained, but at least one thing must have been.
    if (param.empty() || param == "-1")
        return !typeIds.empty();
    const auto wanted = core::parseNumber(param);
    return wanted && std::find(typeIds.begin(), typeIds.end(), *wanted) != typeIds.end();
}

bool wasReached(const std::set<int>& levels, const std::string& param) {
    const auto wanted = core::parseNumber(param);
    // The set is sorted, so its last element is the highest level: {3, 5} satisfies "4" but not
    // "6".
    return wanted && !levels.empty() && *levels.rbegin() >= *wanted;
}

bool passes(const settings::GuideCheck& check, const Situation& situation) {
    const Triggers& seen = situation.triggers;
    if (check.cond.empty())
        return true;
    if (check.cond == "打开界面")
        return situation.state == check.param;
    if (check.cond == "获得物品")
        return wasObtained(seen.items, check.param);
    if (check.cond == "获得卡牌")
        return wasObtained(seen.cards, check.param);
    if (check.cond == "等级提升")
        return wasReached(seen.levels, check.param);
    if (check.cond == "前往功能")
        return seen.features.contains(check.param);
    // Reached only by a keyword that matched nothing above; the error passes through
    // checkCondition to its caller.
    fail(format("没有指定的引导触发条件：'%s'", check.cond));
}

} // namespace

bool checkCondition(const settings::NoviceGuideRow& guide, const Situation& situation) {
    if (situation.progress[guide.id].truthy())
        return false;
    if (guide.previous != settings::kEmptyCell && !situation.progress[guide.previous].truthy())
        return false;
    // The level is an upper limit: with 10, a player at 10 still gets the guide and one at 11
    // doesn't. Zero or less sets no limit.
    if (guide.level > 0 && situation.playerLv > guide.level)
        return false;
    // Stops at the first check that fails, so an unknown keyword behind it goes unnoticed for now.
    // A guide without checks passes.
    return std::all_of(guide.checks.begin(), guide.checks.end(),
                       [&](const auto& check) { return passes(check, situation); });
}

} // namespace qz::novice_guide
