/*
 * Interrupts the playback of a battle with the spoken lines of a drama. process() looks for a
 * drama that is due at the current wave and bout, or after a victory; trigger() queues its lines
 * and, after a delay, pauses the battle's actions. Each tap then brings the next line, and the tap
 * after the last one closes the drama and lets the battle go on. All progress lives in mTalk,
 * which reset() replaces as a whole, so begin() must come before anything can be due.
 */
#include "screens/battle/playback/dialogue.h"

#include "core/format.h"
#include "core/trap.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/widgets/layout_loader.h"
#include "interface/common_fun_display.h"
#include "interface/controls/motion_clip_node.h"
#include "rules/records/player.h"

namespace qz::ui_combat {
namespace {

using namespace engine;
using settings::DramaRow;

/// The meanings of a drama's checks.
enum Check { kWave = 1, kBout, kLineGroup };
/// In place of a wave: after a won battle.
constexpr int kAfterVictory = 4;
// The `sameTime` of a drama that another follows at the same moment.
constexpr int kChained = 1;

constexpr int kOnTheLeft = 1;
constexpr std::string_view kPlayerSpeaker = "玩家";
// The icon 3 gives cards_system_03.png.
constexpr const char* kPlayerPicture = "images/cards/system/cards_system_0%d.png";
constexpr double kSlideTime = 0.1;
constexpr double kBeforeCardsVanish = 1;
constexpr double kAfterCardsVanish = 2;

} // namespace

// mView is built through mTapArea, and members are initialised in the order of their declaration,
// so mTapArea has to be declared first.
Dialogue::Dialogue(CWidget& screen, Stage& stage, const SkillLayer& layer, Listener listener)
    : mScreen(screen), mTapArea(screen.at("dialogue")),
      mView(mTapArea.adopt(loadLayout("layouts/drama.json"))), mStage(stage), mLayer(layer),
      mListener(std::move(listener)) {
    screen.onTap(mTapArea, [this] { onStep(); });
    reset();
}

void Dialogue::begin(const BattleReportView& report) {
    // Must precede the assignment, since it clears the report too.
    reset();
    mTalk.report = report;
}

void Dialogue::reset() {
    // Comes first: clearing mTalk drops the list of paused nodes, and they would stay paused.
    resumeBattle();
    for (const Handle<>& effect : mTalk.effects)
        effect.remove();
    mView.stopAllActionsInTree();
    mView.setVisible(false);
    mTapArea.setTouchEnabled(false);
    mTalk = {};
}

// The trigger

void Dialogue::onBout(int wave, int bout) {
    mTalk.combatseq = wave;
    mTalk.combatround = bout;
}

void Dialogue::process() {
    // A drama that is set blocks the search, so no second one starts over it.
    if (!mTalk.report || mTalk.drama)
        return;
    const bool sound = trap([this] {
        if (const DramaRow* drama = dueDrama())
            trigger(*drama);
    });
    if (!sound)
        mTalk.report = {}; // or the faulty rows would be reported on every frame
}

// The first matching step wins. The moment is read from the base row even for a successor: with a
// chained base of 120, the offset 0 gives drama 120 and the offset 1 gives 121.
const DramaRow* Dialogue::dueDrama() const {
    const settings::RaidDramaRow* story = settings::RaidDrama.find(mTalk.report.id());
    if (!story)
        return nullptr;
    for (const settings::RaidDramaRow::Step& step : story->steps) {
        if (step.dramaId <= 0)
            continue;
        const DramaRow& base = settings::Drama.at(step.dramaId);
        const int wave = base.checks[kWave].param;
        const bool atItsBout =
            wave > 0 && wave == mTalk.combatseq && base.checks[kBout].param == mTalk.combatround;
        const bool atVictory = wave == kAfterVictory && mTalk.executeDrama && mTalk.report.win();
        if (atItsBout || atVictory)
            return &settings::Drama.at(base.id + (base.sameTime == kChained ? mTalk.offsetId : 0));
    }
    return nullptr;
}

void Dialogue::trigger(const DramaRow& drama) {
    const auto& groups = settings::DramaDlg.at(drama.id);
    const auto lines = groups.find(drama.checks[kLineGroup].param);
    if (lines == groups.end() || lines->second.empty())
        fail(format("the drama %d has no lines", drama.id));

    // Set before the delay, or process() would trigger the same drama again on the next frame.
    mTalk.drama = &drama;
    mTalk.playtable.assign(lines->second.begin(), lines->second.end());
    mListener.setPlayFlag(true);
    mLayer.delayWork(mTalk.playtable.front().delay1.value_or(0), [this] {
        pauseBattle();
        dialogue();
    });
}

void Dialogue::pauseBattle() {
    // The drama before this one may still be closing: this one's closing resumes for both.
    mView.stopAllActions();
    // Added to the list, not put in its place: nodes that the previous drama still holds must be
    // resumed as well.
    for (const Handle<>& node : Director::current().pauseAllActions())
        mTalk.pausedTargets.push_back(node);
}

void Dialogue::resumeBattle() {
    // Empties the list as it hands it over, so a repeated call resumes no node twice.
    Director::current().resumeActions(std::exchange(mTalk.pausedTargets, {}));
}

// The lines

void Dialogue::onStep() {
    // Shut off at once, so a quick second tap can't skip a line; dialogue() opens it again.
    mTapArea.setTouchEnabled(false);
    if (!mTalk.playtable.empty())
        dialogue();
    else if (mTalk.drama)
        close();
}

/// Slides the next line in. Taps count again once its effect has started.
void Dialogue::dialogue() {
    // Needs a queued line: trigger() refuses an empty group, and onStep() checks the queue.
    mView.setVisible(true);
    mListener.setVisibleSkip(false);
    const DramaLine line = mTalk.playtable.front();
    mTalk.playtable.pop_front();
    // Kept for close(), which needs its closing effect when the queue is already empty.
    mTalk.lastLine = line;
    drawLine(line);

    const auto finish = [this, line] {
        if (!line.effect.empty())
            playLineEffect(line.effect, {line.flashX, line.flashY}, line.music);
        mTapArea.setTouchEnabled(true);
    };
    Widget& panel = mView.at("main");
    panel.setPosition(line.position == kOnTheLeft ? -kDesignSize.width : kDesignSize.width, 0);
    // With a delay2 of 0.5, the effect starts and taps count again after 0.6 seconds.
    panel.run(sequence(moveTo(kSlideTime, {}), delay(line.delay2.value_or(0)), call(finish)));
}

void Dialogue::drawLine(const DramaLine& line) {
    const bool left = line.position == kOnTheLeft;
    for (const char* name : {"role", "nameline1"})
        mView.at(name).setVisible(left);
    for (const char* name : {"monster", "nameline"})
        mView.at(name).setVisible(!left);

    // Only in a Duplicate battle does this speaker take the player's own picture and name;
    // elsewhere the row's are shown.
    const bool isPlayer =
        line.name == kPlayerSpeaker && mTalk.report.type() == CombatType::Duplicate;
    mView.at(left ? "role" : "monster")
        .setImage(isPlayer ? format(kPlayerPicture, player().icon()) : line.image);
    mView.at(left ? "rolename" : "monstername").setText(isPlayer ? player().name() : line.name);
    mView.at("Text").setText(line.content);
}

void Dialogue::playLineEffect(const std::string& path, Vec2 position, const std::string& music) {
    // The effect hangs on the screen, not on mView, so hiding the view doesn't end it. The handle
    // lets reset() remove it.
    mTalk.effects.emplace_back(
        common_fun::playOnce(motion_clip_node::effectOnce(path, {}), mScreen, position));
    playMusic(music);
}

void Dialogue::close() {
    const auto release = [this] {
        mListener.setVisibleSkip(true);
        resumeBattle();
    };
    // Only starts the closing; the state below changes at once, while the battle stays paused
    // until `release`.
    mView.run(sequence(afterPlayEffect(mTalk.lastLine), hide(), call(release)));

    // A chained drama leaves the moment as it is, so that its successor is due at once.
    if (mTalk.drama->sameTime == kChained) {
        ++mTalk.offsetId;
    } else {
        mTalk.offsetId = 0;
        // Wave 0 matches no drama, so this one can't be due again on the next frame.
        onBout(0, 0);
    }
    mTalk.executeDrama = false;
    mTalk.drama = nullptr;
    mListener.setPlayFlag(false);
}

Action Dialogue::afterPlayEffect(const DramaLine& line) {
    if (line.afterEffect.empty())
        return {};
    const auto play = [this, line] {
        playLineEffect(line.afterEffect, {line.flashX1, line.flashY1}, line.music);
    };
    const auto clearField = [this] {
        // Whatever the wave: the opening battle's last word comes after its last one.
        if (mTalk.report.type() == CombatType::Flash)
            mStage.hideCards();
    };
    // With a delay4 of 0.5, the view hides and the effect starts at 0.5 seconds, the cards of a
    // Flash battle vanish at 1.5, and the closing goes on at 3.5.
    return sequence(delay(line.delay4.value_or(0)), hide(), call(play), delay(kBeforeCardsVanish),
                    call(clearField), delay(kAfterCardsVanish));
}

} // namespace qz::ui_combat
