/*
 * Plays the versus intro and then starts the battle. entrybattle() copies the report, builds the
 * slot records, fills the small faces and sets both leaders flying; a sequence on mShow times the
 * clash, the faces and the final step to startPlayback(). Everything that moves hangs on mShow, so
 * cancel() ends the intro by removing that one node. If preparing fails, the report still goes to
 * the battle screen, which lets the player out of a faulty one.
 */
#include "screens/battle/ui_entrybattle.h"

#include "base/log.h"
#include "core/trap.h"
#include "engine/action.h"
#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "interface/sound.h"
#include "interface/zorder.h"
#include "rules/global_resources.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "screens/battle/playback/system_effects.h"
#include "screens/battle/ui_combat.h"
#include "settings/item_tables.h"

namespace qz {

// A picture's route: it moves from `from` to `stop`, rests there, and leaves for `to`.
struct CUiEntryBattle::Flight {
    engine::Vec2 from;
    engine::Vec2 stop;
    engine::Vec2 to;
};

namespace {

using namespace engine;
using ui_combat::SlotRecord;
using ui_combat::SlotRecords;

const layout_mgr::ScreenClass<CUiEntryBattle> kScreenClass("ui_entrybattle.CUiEntryBattle");

constexpr Vec2 kCentre{320, 480};
constexpr double kSweepSeconds = 0.3;
constexpr double kHoldSeconds = 2;
constexpr int kAfterImages = 5;
constexpr int kAfterImageZ = 2;
/// The middle of the back row.
constexpr int kLeaderPosition = 5;

/// The `Item` id of the hero at a position; 0 for none.
int heroAt(const BattleReportView& report, int position) {
    if (report.isTest())
        return report.self().get(position);
    const std::optional<int> slotIndex = player().lineupInfo().find(position);
    if (!slotIndex)
        return 0;
    const ItemView card = bag(ItemType::Card).at(*slotIndex);
    // A missing card is only logged here, unlike in ownRecords(), which throws.
    if (!card)
        log::error("没有在背包里找到位置%d上阵的卡牌数据！", position);
    return card.typeId();
}

SlotRecords recordsOf(const BattleReportView& report) {
    SlotRecords records;
    // Keys run through all waves up to the last slot of the last one. Adding kSideSlots keeps
    // enemies clear of the heroes: key 1 is stored at 7.
    for (int key = 1; key <= enemyKey(kMaxWaves, kSideSlots); ++key)
        if (const BattleEnemyView enemy = report.enemy().at(key))
            records[kSideSlots + key] = ui_combat::enemyRecord(enemy);
    for (int position = 1; position <= kSideSlots; ++position)
        if (const settings::ItemRow* row = settings::Item.find(heroAt(report, position)))
            records[position] = {*row, std::nullopt, 1};
    return records;
}

const SlotRecord& ownLeader(const SlotRecords& records) {
    if (records.contains(kLeaderPosition))
        return records.at(kLeaderPosition);
    // Heroes and enemies share the map, sorted by slot. Without the check on the first key, a
    // report with no heroes would pass off an enemy as the own leader.
    require(!records.empty() && records.begin()->first <= kSideSlots,
            "阵容里找不到英雄，无法战斗！");
    return records.begin()->second;
}

/// The last elite or boss; else the first wave's leader; else the first enemy.
const SlotRecord& enemyLeader(const SlotRecords& records) {
    const auto first = records.upper_bound(kSideSlots);
    require(first != records.end(), "战报里找不到敌人，无法战斗！");
    // Going backwards finds the latest wave first: a boss at slot 20 is chosen before an elite at
    // slot 9. Heroes have no type, so the search cannot stop at one.
    for (auto entry = records.rbegin(); entry != records.rend(); ++entry)
        if (entry->second.isEliteOrBoss())
            return entry->second;
    // The first wave's leader has key 5 and so stands at slot 11.
    const auto leader = records.find(kSideSlots + kLeaderPosition);
    return (leader != records.end() ? leader : first)->second;
}

} // namespace

CUiEntryBattle::CUiEntryBattle(const std::string& layout) : CWidget(layout) {
    showFaces(false);
}

void CUiEntryBattle::entrybattle(const BattleReportView& report) {
    // A running intro must go first, or its sequence would also reach startPlayback().
    cancel();
    setVisible(true);
    log::must("enter battle view!!!!!!!!!!!!!!!!!");
    sound::playMusic("resource/sounds/background/prologueanim.mp3");
    // The intro needs the report seconds later, in startPlayback(), so it keeps its own copy.
    mReport = report.clone();
    at("background").setImage(global::enterBattle.image);

    mShow = add<Node>();
    const bool started = trap([this] {
        mRecords = recordsOf(mReport);
        drawFaces();
        sweep();
    });
    // This screen has no way out, but the battle screen has one for a faulty report.
    if (!started)
        mShow->run(call([this] { startPlayback(); }));
}

void CUiEntryBattle::cancel() {
    mShow.remove();
    showFaces(false);
}

void CUiEntryBattle::endSignIn() {
    cancel();
}

void CUiEntryBattle::drawFaces() {
    for (const auto& [slot, record] : mRecords) {
        // Only the slots up to kBattleSlots have a face. The map is sorted, so all that follow are
        // enemies of later waves.
        if (slot > kBattleSlots)
            break;
        const Widget& face = at(format("face%d", slot));
        face.at("prop").setImage(global::heroElementSmall[record.elemnt]);
        face.at("out_line").setImage(global::qualityPathSmall[record.quality]);
        face.at("image").setImage(record.icon);
    }
}

void CUiEntryBattle::showFaces(bool shown) {
    // A slot without a record stays hidden even while faces are shown, since drawFaces() has given
    // it no pictures.
    for (int slot = 1; slot <= kBattleSlots; ++slot)
        at(format("face%d", slot)).setVisible(shown && mRecords.contains(slot));
}

void CUiEntryBattle::sweep() {
    fly(ownLeader(mRecords), {.from = {0, 0}, .stop = {458, 212}, .to = {458, -555}});
    fly(enemyLeader(mRecords), {.from = {640, 960}, .stop = {179, 753}, .to = {179, 2090}});

    // The effect loops and would not end by itself, so it is removed after the hold, just as the
    // leaders start to leave.
    const auto clash = [this] {
        showFaces(true);
        common_fun::addLoopingEffect(*mShow, "images/effect/fighting/fighting.sam", kCentre,
                                     zorder::EffectLayer0)
            .run(sequence(delay(kHoldSeconds), removeSelf()));
    };
    // The clash comes at 0.3 s, the faces go at 2.3 s and the battle starts at 2.6 s. fly() adds
    // up to the same 0.3 + 2 + 0.3, so a change of timing must be made in both.
    mShow->run(sequence(delay(kSweepSeconds), call(clash), delay(kHoldSeconds),
                        call([this] { showFaces(false); }), delay(kSweepSeconds),
                        call([this] { startPlayback(); })));
}

void CUiEntryBattle::fly(const SlotRecord& leader, const Flight& flight) {
    Sprite& picture = mShow->add<Sprite>(leader.image);
    picture.setPosition(flight.from);
    picture.run(sequence(moveTo(kSweepSeconds, flight.stop), delay(kHoldSeconds),
                         moveTo(kSweepSeconds, flight.to)));
    const auto trace = [this, &picture] {
        ui_combat::leaveAfterImage(*mShow, picture, kAfterImageZ, kSweepSeconds);
    };
    // Five after-images, one each 0.06 s from the start, cover the sweep in; the way out leaves
    // none.
    picture.run(repeat(sequence(call(trace), delay(kSweepSeconds / kAfterImages)), kAfterImages));
}

void CUiEntryBattle::startPlayback() {
    layout_mgr::switchState("combat");
    CUiCombat& screen = layout_mgr::get<CUiCombat>();
    // A replay flag left set would lift the skip rule for this new battle, so it is cleared before
    // combat().
    screen.setPlayVideo(false);
    screen.combat(mReport);
}

} // namespace qz
