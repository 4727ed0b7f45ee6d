/*
 * Fills the twelve slots from a battle report, one wave at a time, and shows them with the wave's
 * scenery. updateInfo comes first: it stores the records, the alive flags, the acting order and
 * the wave number, and updateImage then draws from these. The enemy side is replaced with each
 * wave, while the own side is dressed in the first wave and afterwards left as the battle has it.
 * reset returns the field to its state before the first wave.
 */
#include "screens/battle/playback/stage.h"

#include <algorithm>

#include "core/format.h"
#include "core/trap.h"
#include "interface/sound.h"
#include "rules/global_resources.h"
#include "settings/worm_tables.h"

namespace qz::ui_combat {
namespace {

constexpr int kDefaultWormholeFight = 1;

struct Scenery {
    std::string image;
    std::string bgMusic;
};

Scenery getSceneConfig(const BattleReportView& report, int wave) {
    switch (report.type()) {
    case CombatType::Duplicate:
    case CombatType::Flash: {
        const settings::RaidRow& raid = settings::Raid.at(report.id());
        return {raid.image[std::min(wave, kMaxWaves)], raid.bgMusic[wave]};
    }
    case CombatType::Pvp:
    case CombatType::Slave:
        return {global::pvpCombat.image, global::pvpCombat.bgMusic};
    case CombatType::Wormholes: {
        // A report without an id falls back to this row of the table.
        const int id = report.has(BattleReportView::kId) ? report.id() : kDefaultWormholeFight;
        const settings::SingleSceneFightRow& fight = settings::WormholesRaid.at(id);
        return {fight.image, fight.bgMusic};
    }
    default:
        fail("没有找到相关配置信息！");
    }
}

} // namespace

Stage::Stage(engine::Widget& panel)
    : mPanel(panel), mBackground(panel.at("Background")),
      mBackgroundPosition(mBackground.position()) {
    for (int number = 1; number <= kBattleSlots; ++number)
        mSlots.emplace_back(panel.at("hero" + std::to_string(number)), number);
}

Slot& Stage::slot(int number) {
    if (number < 1 || number > kBattleSlots)
        fail(format("战斗里没有%d号位置", number));
    // Slots count from 1, the vector from 0.
    return mSlots[number - 1];
}

std::span<Slot> Stage::side(bool own) {
    return std::span(mSlots).subspan(own ? 0 : kSideSlots, kSideSlots);
}

SlotRecords Stage::records() const {
    SlotRecords found;
    for (const Slot& each : mSlots) {
        if (const SlotRecord* record = each.findRecord())
            found[each.number()] = *record;
    }
    return found;
}

void Stage::stop() {
    mPanel.stopAllActionsInTree();
    for (Slot& each : mSlots) {
        each.removeHalo();
        each.removeAttackMarker();
    }
}

void Stage::reset() {
    stop();
    // Undoes the zoom of a prologue that was stopped before it could settle the panel itself.
    mPanel.setAnchor(engine::kAnchorBottomLeft);
    mPanel.setPosition({});
    mPanel.setScale(1);
    mBackground.setPosition(mBackgroundPosition);
    mBackground.setTint(engine::kWhite);
    for (Slot& each : mSlots) {
        each.initialValue();
        each.setOrder(0);
        // Own alive flags are not set by updateInfo, so they have to be renewed here.
        each.setAlive(true);
    }
    mWave = 1;
    hideCards();
}

void Stage::updateInfo(const BattleReportView& report, int wave) {
    mWave = wave;
    // Otherwise a place that is empty in this wave would keep its former fighter.
    for (Slot& each : mSlots)
        each.setRecord(std::nullopt);
    updateMyInfo(report);
    updateEnemyInfo(report, wave);
    // Must follow updateEnemyInfo, which sets the alive flags that decide who enters the order.
    refreshSpeed(report, wave);
    mSpeedOrder.refreshAllSpeedGraph();
}

void Stage::updateMyInfo(const BattleReportView& report) {
    // Leaves the alive flags alone, so an own card marked as fallen in one wave stays out of the
    // order in the next.
    for (const auto& [position, record] : ownRecords(report))
        slot(position).setRecord(record);
}

void Stage::updateEnemyInfo(const BattleReportView& report, int wave) {
    for (int position = 1; position <= kSideSlots; ++position) {
        const BattleEnemyView enemy = report.enemy().at(enemyKey(wave, position));
        // Enemy positions count from 1 on their own side: position 2 stands in slot 8.
        Slot& place = slot(kSideSlots + position);
        place.setAlive(enemy.exists());
        if (enemy)
            place.setRecord(enemyRecord(enemy));
    }
}

void Stage::refreshSpeed(const BattleReportView& report, int wave) {
    std::vector<SpeedOrder::Entry> entries;
    for (Slot& each : mSlots) {
        if (!each.isAlive())
            continue;
        if (each.getCamp()) {
            entries.push_back({static_cast<double>(report.speed().get(each.number())), &each});
        } else {
            // The way back from slot to enemy position: slot 8 asks for position 2 of the wave.
            const int key = enemyKey(wave, each.number() - kSideSlots);
            entries.push_back({report.enemy().at(key).speed(), &each});
        }
    }
    mSpeedOrder.refreshSpeed(std::move(entries));
}

void Stage::updateImage(const BattleReportView& report, int wave) {
    // setAllCardVisible goes by the stored wave, not by this argument, so updateInfo must have run
    // for the same wave.
    if (wave == 1)
        setAllCardVisible(false);
    for (Slot& each : mSlots) {
        if (wave > 1 && each.getCamp())
            continue;
        if (each.findRecord()) {
            each.dress();
        } else {
            // Hiding the widget would leave the halo on screen, as it is not the widget's child.
            each.removeHalo();
            each.widget().setVisible(false);
        }
    }
    const Scenery scenery = getSceneConfig(report, wave);
    mBackground.setImage(scenery.image);
    sound::playMusic(scenery.bgMusic);
}

void Stage::showRound(int wave, int waveMax, int bout) {
    mPanel.at("battles").setText(format("%d/%d", wave, waveMax));
    mPanel.at("bout").setText(format("%d/%d", bout, kMaxBouts));
}

void Stage::setAllCardVisible(bool visible) {
    // From the second wave on, the own side stays as the battle has left it.
    if (mWave != 1)
        return;
    for (Slot& each : mSlots)
        each.widget().setVisible(visible);
}

void Stage::hideCards() {
    for (Slot& each : mSlots)
        each.widget().setVisible(false);
}

void Stage::followWithHalos() {
    for (Slot& each : mSlots)
        each.followWithHalo();
}

} // namespace qz::ui_combat
