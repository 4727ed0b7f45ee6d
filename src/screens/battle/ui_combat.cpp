/*
 * Runs one battle from report to result. combat() stores a copy of the report, setStage() creates
 * the layer, resets the stage and loads the sequencer, and combatBegin() starts the play, at once
 * or after the prologue effect. process() then drives it until the sequencer reports the end or
 * the player skips; both ways pass through combatEnd(), which clears up and calls
 * combat_mgr::result(). The layer's existence marks a playback as running, so enter(), combat()
 * and process() test it first. The last report, the saved progress and the in-battle flag are
 * module state, shared with the free functions of ui_combat.
 */
#include "screens/battle/ui_combat.h"

#include "base/import.h"
#include "base/log.h"
#include "core/trap.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "rules/records/player.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/playback/dialogue.h"
#include "screens/battle/playback/sequencer.h"
#include "settings/scene_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiCombat> kScreenClass("ui_combat.CUiCombat");

/// From the last action to the result.
constexpr double kEndPause = 1.5;

struct State {
    BattleReportView currentVideo;
    SceneMap mscene;
    bool isCombated = false;
};

const Module<State> state("interface.ui.ui_combat");

/// The player's record of the battle's stage, as it was before the battle.
StageView savedProgress(const BattleReportView& report) {
    const settings::RaidRow* raid = settings::Raid.find(report.id());
    return raid ? state->mscene.at(raid->sceneId).at(raid->id) : StageView();
}

bool tellsStory(const BattleReportView& report) {
    const bool isStage =
        report.type() == CombatType::Duplicate || report.type() == CombatType::Flash;
    // The saved progress dates from before the battle's own update, so a first win does not
    // silence the story: a replay tells it again until saveScene() brings newer progress.
    return isStage && !savedProgress(report);
}

const combat_mgr::Route& routeOf(const BattleReportView& report) {
    const combat_mgr::Battle* current = combat_mgr::getCurrent();
    // A report without a type takes the route of the current battle. With no current battle
    // either, type() is looked up like any other, and a type without a route throws.
    if (!report.has(BattleReportView::kType) && current)
        return current->info;
    const auto route = combat_mgr::getConfigInfo().find(report.type());
    require(route != combat_mgr::getConfigInfo().end(), "服务器发来的msg.type，没在配置表里找到");
    return route->second;
}

} // namespace

namespace ui_combat {

BattleReportView getCurrentVideo() {
    return state->currentVideo;
}

SlotRecords getCardGridInfo() {
    const CUiCombat* screen = layout_mgr::loaded<CUiCombat>();
    return screen ? screen->slotRecords() : SlotRecords();
}

void saveScene(const Value& scene) {
    if (!scene.isNil())
        state->mscene = SceneMap(scene.clone());
}

void resetScene() {
    state->mscene = {};
}

bool getCombated() {
    return state->isCombated;
}

void setCombated(bool on) {
    state->isCombated = on;
}

} // namespace ui_combat

// Build

struct CUiCombat::Playback {
    // Members are built in the order of their declaration, and each takes references to earlier
    // ones, so that order must not change. The sequencer's callbacks name dialogue, which is built
    // after it; they capture only `this` and must not run before the constructor is done.
    explicit Playback(CUiCombat& screen)
        : stage(screen.root()), effects(stage, layer), hits(stage, layer, effects),
          sequencer(stage, layer, effects, hits,
                    {.onBout = [this](int wave, int bout) { dialogue.onBout(wave, bout); },
                     .onEnd =
                         [this, &screen] {
                             dialogue.onBattleOver();
                             screen.combatEnd(kEndPause);
                         },
                     .onFault = [&screen] { screen.onFault(); }}),
          dialogue(screen, stage, layer,
                   {.setPlayFlag = [this](bool held) { sequencer.setHeld(held); },
                    .setVisibleSkip = [&screen](bool on) { screen.setVisibleSkip(on); }}) {}

    ui_combat::Stage stage;
    ui_combat::SkillLayer layer;
    ui_combat::SystemEffects effects;
    ui_combat::Hits hits;
    ui_combat::Sequencer sequencer;
    ui_combat::Dialogue dialogue;
};

CUiCombat::CUiCombat(const std::string& layout)
    : CWidget(layout), mPlayback(std::make_unique<Playback>(*this)) {
    onTap("Button", &CUiCombat::skipBattle);
}

CUiCombat::~CUiCombat() = default;

// Enter

void CUiCombat::enter(const std::string&, const std::string&) {
    // The OK of an error box enters the screen again, which must not disturb a playback.
    if (mPlayback->layer.exists())
        return;
    mPlayback->stage.reset();
    setVisibleSkip(true);
}

void CUiCombat::leave(const std::string&, const std::string&) {
    stopPlayback();
    state->isCombated = false;
}

void CUiCombat::process(double) {
    if (!mPlayback->layer.exists())
        return;
    mPlayback->sequencer.process();
    // A guide's busy phase can end at any moment of a playback, a stalled one too.
    showSkip();
    mPlayback->stage.followWithHalos();
    mPlayback->dialogue.process();
}

// Play

void CUiCombat::combat(const BattleReportView& report) {
    if (mPlayback->layer.exists()) {
        log::info("A battle is being played: the new report is ignored");
        return;
    }
    state->isCombated = true;
    mPlayback->hits.clearLoot();
    if (!trap([&] { beginCombat(report); }))
        onFault();
}

void CUiCombat::beginCombat(const BattleReportView& report) {
    // This copy comes before setStage(), which reads the report from the state and not from a
    // parameter. That lets playVideo() use the same path for a replay.
    state->currentVideo = report.clone();
    setStage();
    if (routeOf(report).prologue != 1)
        return mPlayback->sequencer.combatBegin();

    if (report.type() == CombatType::Duplicate)
        mPlayback->hits.bindItem(report);
    mPlayback->effects.prologue([this] { mPlayback->sequencer.combatBegin(); });
}

void CUiCombat::playVideo() {
    if (trap([this] { setStage(); }))
        mPlayback->sequencer.combatBegin();
    else
        onFault();
}

void CUiCombat::setStage() {
    const BattleReportView& report = state->currentVideo;
    // A new playback must not inherit the stall of the last one, or a stage battle could be
    // skipped against the rule in skipBattle().
    mStalled = false;
    mPlayback->layer.createLayer();
    mPlayback->stage.reset();
    mPlayback->sequencer.load(report);
    if (tellsStory(report))
        mPlayback->dialogue.begin(report);
}

void CUiCombat::combatEnd(double delay) {
    log::info("The battle ends in %g s", delay);
    // The order matters: the playback is torn down before result() runs, and getCombated() still
    // answers true during result(), turning false only afterwards.
    mPlayback->layer.delayWork(delay, [this] {
        stopPlayback();
        combat_mgr::result();
        state->isCombated = false;
    });
}

void CUiCombat::stopPlayback() {
    mPlayback->dialogue.reset();
    mPlayback->sequencer.clearData();
    // leave() can come after combatEnd() has already removed the layer, so this must also work
    // with nothing playing.
    if (mPlayback->layer.exists())
        mPlayback->layer.removeLayer();
    mPlayback->stage.stop();
}

ui_combat::SlotRecords CUiCombat::slotRecords() const {
    return mPlayback->stage.records();
}

// React

void CUiCombat::setVisibleSkip(bool on) {
    mSkipWanted = on;
    // An empty mSkipShown differs from both true and false, so the next showSkip() sets the button
    // even if its state seems unchanged.
    mSkipShown.reset();
    showSkip();
}

void CUiCombat::showSkip() {
    // Wanted while a guide is busy, `shown` is false and the button is hidden once. Later frames
    // compare false with false and do nothing. When the guide is no longer busy, true differs from
    // false and the button appears.
    if (const bool shown = mSkipWanted && !novice_guide::isGuidedBuzy(); shown != mSkipShown) {
        at("Button").setVisible(shown);
        mSkipShown = shown;
    }
}

void CUiCombat::onFault() {
    // The battle is not ended here. The skip button becomes the way out, and mStalled makes
    // skipBattle() accept it for a stage that was never won with the top assessment.
    mStalled = true;
    setVisibleSkip(true);
}

void CUiCombat::skipBattle() {
    const BattleReportView& report = state->currentVideo;
    // Only a Duplicate battle is restricted: it needs a replay, a stall, or a saved assessment of
    // WinA from before this battle. A skip takes the normal ending with no pause, so the result
    // still follows.
    const bool allowed = report.type() != CombatType::Duplicate || mIsPlayVideo || mStalled ||
                         savedProgress(report).assess() == toInt(FightAssess::WinA);
    if (allowed)
        combatEnd(0);
    else
        prompt::show("亲，必须获得三星评价才可跳过战斗");
}

} // namespace qz
