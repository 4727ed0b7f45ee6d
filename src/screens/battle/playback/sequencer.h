#pragma once

#include <deque>
#include <vector>

#include "screens/battle/playback/close_ups.h"
#include "screens/battle/playback/skill_kinds.h"

namespace qz::ui_combat {

/// Walks a report wave by wave, bout by bout and group by group, and times the skills' animations.
class Sequencer {
public:
    struct Listener {
        /// A bout has begun, before its first action and before its wave's banner.
        std::function<void(int wave, int bout)> onBout;
        /// The last action is over.
        Step onEnd;
        /// A step has thrown, and the walk goes no further.
        Step onFault;
    };

    Sequencer(Stage& stage, const SkillLayer& layer, const SystemEffects& effects, const Hits& hits,
              Listener listener);

    /// Sets the stage for the first wave of a report, which must not change from now on.
    void load(const BattleReportView& report);
    /// Starts the walk.
    void combatBegin();
    /// Forgets the report.
    void clearData() { mWalk = {}; }

    /// While it is held no action starts.
    void setHeld(bool held) { mWalk.held = held; }
    /// Each frame: goes on once a hold has ended.
    void process();

private:
    struct Walk {
        BattleReportView report;
        int waveMax = 0;
        /// Both count from 1.
        int waveCount = 1;
        int boutCount = 1;
        /// The bout that the listener last heard of.
        int tempWave = 0;
        int tempBout = 0;
        /// What is left of the wave; the present bout comes first.
        std::deque<std::deque<ActionGroupView>> combatInfo;
        int hitCount = 0;

        /// The group's actions that are not scheduled yet.
        std::deque<PreparedSkill> skillArray;
        /// How many actions the group has, and how many of them have ended.
        int skillMax = 0;
        int skillCount = 0;
        bool isShowPose = false;
        bool held = false;
        bool resumePending = false;
    };

    Step guarded(Step step) const;
    void delayWork(double seconds, Step step) const;

    void takeWave();
    void refreshRound();
    void nextWaveCombat();
    void generatedAnimation();
    void prepareGroup(const ActionGroupView& group);
    SkillUse lookUp(const BattleActionView& action);
    bool actorsAreTargets() const;

    void selectPlay(bool changeTime = false);
    void pose(const PreparedSkill& skill);
    void skillEnd(const SkillUse& use);

    Stage& mStage;
    const SkillLayer& mLayer;
    const SystemEffects& mEffects;
    SkillKinds mKinds;
    CloseUps mCloseUps;
    Listener mListener;
    Walk mWalk;
};

} // namespace qz::ui_combat
