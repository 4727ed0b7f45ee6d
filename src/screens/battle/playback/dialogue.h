#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "interface/widget.h"
#include "screens/battle/playback/skill_layer.h"
#include "screens/battle/playback/stage.h"
#include "settings/story_tables.h"

namespace qz::ui_combat {

/// The story of a stage, told at set moments of its battle, which holds still meanwhile.
class Dialogue {
public:
    struct Listener {
        /// From the trigger to the tap after the last line, no action may start.
        std::function<void(bool)> setPlayFlag;
        std::function<void(bool)> setVisibleSkip;
    };

    /// Builds the speech panel under the screen's control "dialogue", and takes its taps.
    Dialogue(CWidget& screen, Stage& stage, const SkillLayer& layer, Listener listener);

    /// Tells the story of this battle, if it has one.
    void begin(const BattleReportView& report);
    /// Closes the panel, lets go of what it had paused, and forgets the battle.
    void reset();

    void onBout(int wave, int bout);
    void onBattleOver() { mTalk.executeDrama = true; }
    /// Each frame: starts the drama whose moment has come.
    void process();

private:
    using DramaLine = settings::DramaLine;

    struct Talk {
        BattleReportView report;
        /// The moment of the battle: its wave and bout, or that it is over.
        int combatseq = 0;
        int combatround = 0;
        bool executeDrama = false;
        /// The drama that holds the battle; null between dramas.
        const settings::DramaRow* drama = nullptr;
        /// How many dramas of the present chain have closed.
        int offsetId = 0;
        std::deque<DramaLine> playtable;
        DramaLine lastLine;
        std::vector<engine::Handle<>> pausedTargets;
        std::vector<engine::Handle<>> effects;
    };

    const settings::DramaRow* dueDrama() const;
    void trigger(const settings::DramaRow& drama);
    void pauseBattle();
    void resumeBattle();

    void onStep();
    void dialogue();
    void drawLine(const DramaLine& line);
    void playLineEffect(const std::string& path, Vec2 position, const std::string& music);
    void close();
    engine::Action afterPlayEffect(const DramaLine& line);

    CWidget& mScreen;
    Widget& mTapArea;
    Widget& mView;
    Stage& mStage;
    const SkillLayer& mLayer;
    Listener mListener;
    Talk mTalk;
};

} // namespace qz::ui_combat
