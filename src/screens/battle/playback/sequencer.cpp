/*
 * Plays a battle report as a chain of timed steps, each of which leads to the next. `load` must
 * come first, then `combatBegin`; from there `generatedAnimation` takes the next group,
 * `prepareGroup` builds its animations, `selectPlay` puts them on the clock, and `skillEnd` counts
 * them off until the next group is due. All progress lives in `mWalk`, so clearing that forgets
 * the battle. Delayed steps and the ends of skills run under `guarded`, which reports a throw to
 * the listener.
 */
#include "screens/battle/playback/sequencer.h"

#include <set>

#include "core/format.h"
#include "core/trap.h"
#include "rules/global_resources.h"
#include "screens/battle/playback/skill_name.h"

namespace qz::ui_combat {
namespace {

constexpr double kGroupPause = 0.4;
constexpr double kStagger = 0.3;
constexpr double kTalentStart = 0.1;
/// Before a wave's banner, and again after it.
constexpr double kWavePause = 1.5;
constexpr double kNewEnemiesPause = 2;

} // namespace

Sequencer::Sequencer(Stage& stage, const SkillLayer& layer, const SystemEffects& effects,
                     const Hits& hits, Listener listener)
    : mStage(stage), mLayer(layer), mEffects(effects), mKinds(stage, layer, effects, hits),
      mCloseUps(layer, effects), mListener(std::move(listener)) {}

Step Sequencer::guarded(Step step) const {
    // The step keeps `this`, so the sequencer has to outlive whatever still waits on the layer.
    return [this, step = std::move(step)] {
        if (!trap(step))
            mListener.onFault();
    };
}

void Sequencer::delayWork(double seconds, Step step) const {
    // Without a layer `SkillLayer::delayWork` drops the step, and the walk would stop with neither
    // `onEnd` nor `onFault`. The layer must therefore exist before the walk starts.
    mLayer.delayWork(seconds, guarded(std::move(step)));
}

// Waves and bouts

void Sequencer::load(const BattleReportView& report) {
    // This also ends a hold, because `held` is part of the walk.
    clearData();
    mWalk.report = report;
    mWalk.waveMax = report.waves().value().length();
    mStage.showRound(1, mWalk.waveMax, 1);
    mStage.updateInfo(report, 1);
    mStage.updateImage(report, 1);
}

void Sequencer::combatBegin() {
    // Guarded although it runs at once, so that a report without waves reaches `onFault` and not
    // the caller.
    guarded([this] {
        require(mWalk.waveMax > 0, "the battle report has no waves");
        takeWave();
        generatedAnimation();
    })();
}

void Sequencer::takeWave() {
    // Must agree with the front of `combatInfo`, which is empty whenever a wave is taken: bout 1
    // is the first one added below.
    mWalk.boutCount = 1;
    for (const BoutView& bout : mWalk.report.waves().at(mWalk.waveCount).all()) {
        const std::vector<ActionGroupView> groups = bout.all();
        mWalk.combatInfo.emplace_back(groups.begin(), groups.end());
    }
    refreshRound();
}

void Sequencer::refreshRound() {
    mStage.showRound(mWalk.waveCount, mWalk.waveMax, mWalk.boutCount);
    // The listener hears of a bout once, though this runs for every group and, at the start of a
    // wave, both before the banner and before the first group. The remembered pair starts at 0, 0,
    // so bout 1 of wave 1 is reported too.
    if (mWalk.waveCount == mWalk.tempWave && mWalk.boutCount == mWalk.tempBout)
        return;
    mWalk.tempWave = mWalk.waveCount;
    mWalk.tempBout = mWalk.boutCount;
    mListener.onBout(mWalk.waveCount, mWalk.boutCount);
}

void Sequencer::nextWaveCombat() {
    // Looked up before anything is scheduled, so a missing banner stops the walk here. The wave
    // count has already moved on to the new wave.
    const std::string banner = global::combatWave[mWalk.waveCount];
    require(!banner.empty(), format("there is no banner for wave %d", mWalk.waveCount));
    const auto bringEnemies = [this] {
        mStage.updateInfo(mWalk.report, mWalk.waveCount);
        mStage.updateImage(mWalk.report, mWalk.waveCount);
        mEffects.dropInEnemies();
        delayWork(kNewEnemiesPause, [this] { generatedAnimation(); });
    };
    // The pauses add up to 5 seconds besides the banner: 1.5 before it, 1.5 after it, and 2 once
    // the enemies drop in. The lambdas are captured by value because they run after this method
    // has returned.
    delayWork(kWavePause, [this, banner, bringEnemies] {
        mEffects.waveBanner(banner, [this, bringEnemies] { delayWork(kWavePause, bringEnemies); });
    });
}

void Sequencer::generatedAnimation() {
    auto& bouts = mWalk.combatInfo;
    // Read before the loop, as a bout that has been played out stays in the queue as an empty one.
    // It is true only for a wave that brought no bouts at all, which ends the battle even if more
    // waves follow.
    const bool emptyWave = bouts.empty();
    while (!bouts.empty() && bouts.front().empty()) {
        // Keeps the count in step with the front: if bout 1 is empty and bout 2 is not, the next
        // group plays as bout 2.
        bouts.pop_front();
        ++mWalk.boutCount;
    }

    if (!bouts.empty()) {
        const ActionGroupView group = bouts.front().front();
        bouts.front().pop_front();
        refreshRound();
        prepareGroup(group);
    } else if (emptyWave || mWalk.waveCount == mWalk.waveMax) {
        mListener.onEnd();
    } else {
        ++mWalk.waveCount;
        takeWave();
        nextWaveCombat();
    }
}

// Groups

void Sequencer::prepareGroup(const ActionGroupView& group) {
    mWalk.skillMax = 0;
    mWalk.skillCount = 0;
    for (const BattleActionView& action : group.all()) {
        const SkillUse use = lookUp(action);
        // A big skill ends with its close-up, not with its own animation.
        const Step onEnd = use.isBig() ? Step([] {}) : guarded([this, use] { skillEnd(use); });
        mWalk.skillArray.push_back(mKinds.skillType(use, onEnd));
        ++mWalk.skillMax;
        // `skillEnd` removes the marker under the same condition; the two must change together.
        if (!use.row->isTalent)
            use.actor->addAttackMarker();
    }
    // With no action there would be no `skillEnd` to call for the next group.
    require(mWalk.skillMax > 0, "服务器那边传来的战斗数据有问题, skillMax = 0");
    // The check runs now, while `skillArray` still holds the whole group; `selectPlay` empties it.
    delayWork(kGroupPause, [this, changeTime = actorsAreTargets()] { selectPlay(changeTime); });
}

SkillUse Sequencer::lookUp(const BattleActionView& action) {
    SkillUse use{&mStage.slot(action.idx()), {}, settings::SkillShow.find(action.skillId())};
    // The serial goes up through the whole battle, not per group, so it gives a hit's place in the
    // report whatever moment it lands.
    for (const auto& [target, harm] : action.targets().entries())
        use.hits.push_back({&mStage.slot(target), harm, ++mWalk.hitCount});
    require(!use.hits.empty(), "an action of the battle report has no target");
    if (!use.row)
        fail(format("没找到技能ID：%d配置信息", action.skillId()));
    return use;
}

// True if any card of the group both acts and is hit: slots 1 and 7 striking each other, or a card
// using a skill on itself. Slots 1 and 2 both striking 7 give false.
bool Sequencer::actorsAreTargets() const {
    std::set<const Slot*> actors;
    for (const PreparedSkill& skill : mWalk.skillArray)
        actors.insert(skill.use.actor);
    for (const PreparedSkill& skill : mWalk.skillArray) {
        for (const Hit& hit : skill.use.hits) {
            if (actors.contains(hit.target))
                return true;
        }
    }
    return false;
}

// Actions

/// Schedules the waiting actions up to the first big skill. With `changeTime` they are spaced by
/// their own lengths, so that a card is not struck while it acts.
void Sequencer::selectPlay(bool changeTime) {
    if (mWalk.held) {
        // Only noted here; `process` asks again in the first frame after the hold.
        mWalk.resumePending = true;
        return;
    }
    // Nothing needs noting here, since the end of the close-up leads back through `skillEnd`.
    if (mWalk.isShowPose)
        return;

    double time = 0;
    double lastCastTime = 0;
    while (!mWalk.skillArray.empty()) {
        const PreparedSkill skill = std::move(mWalk.skillArray.front());
        mWalk.skillArray.pop_front();
        const SkillShowRow* row = skill.use.row;
        // Times are counted from now. Three ordinary skills start at 0.3, 0.6 and 0.9; a talent is
        // put at 0.1 wherever it stands, and an ordinary skill after it follows at 0.4.
        time = row->isTalent ? kTalentStart : time + (changeTime ? skill.needTime : kStagger);
        if (!skill.use.isBig()) {
            delayWork(time, skill.show);
            lastCastTime = row->castTime;
            continue;
        }
        if (row->isPlayAnim < 0) {
            delayWork(time, [this, row, caster = skill.use.actor] {
                showSkillNameBanner(mLayer, *row, *caster);
            });
        }
        // Waits out the cast of the skill before it. After an ordinary skill at 0.3 with a cast
        // time of 0.5, the big skill's banner comes at 0.6 and its close-up at 1.1.
        delayWork(time + lastCastTime, [this, skill] { pose(skill); });
        return;
    }
}

void Sequencer::pose(const PreparedSkill& skill) {
    // An ordinary skill that ends meanwhile calls `selectPlay` too, so a second big skill can fall
    // due during a close-up. It goes back to the front, and the end of the running one schedules
    // it again.
    if (mWalk.isShowPose) {
        mWalk.skillArray.push_front(skill);
        return;
    }
    mWalk.isShowPose = true;
    mCloseUps.bigSkillType(skill, guarded([this, use = skill.use] {
                               // Cleared first, or the `selectPlay` inside `skillEnd` would return
                               // at once and the rest of the group would never start.
                               mWalk.isShowPose = false;
                               skillEnd(use);
                           }));
}

void Sequencer::skillEnd(const SkillUse& use) {
    use.actor->setActing(false);
    if (!use.row->isTalent) {
        mStage.speedOrder().changeOrder(*use.actor);
        mStage.speedOrder().refreshAllSpeedGraph();
        use.actor->removeAttackMarker();
    }
    // Relies on each action ending exactly once: a missing end stalls the walk, and an extra one
    // moves on too early.
    if (++mWalk.skillCount == mWalk.skillMax)
        generatedAnimation();
    else
        selectPlay();
}

void Sequencer::process() {
    if (!mWalk.resumePending || mWalk.held)
        return;
    mWalk.resumePending = false;
    selectPlay();
}

} // namespace qz::ui_combat
