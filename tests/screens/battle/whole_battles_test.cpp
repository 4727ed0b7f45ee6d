// Two hundred battles of the local server, each played to its end by the real client.
#include "core/format.h"
#include "engine/widgets/controls.h"
#include "interface/layout_mgr.h"
#include "platform/random.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/ui_combat.h"
#include "server/role.h"
#include "settings/growth_tables.h"
#include "settings/scene_tables.h"
#include "support/client_test.h"

namespace qz {
namespace {

constexpr int kShards = 40;
constexpr int kBattlesPerShard = 5;
constexpr double kLongestBattle = 1800;

std::vector<int> campaignStages() {
    std::vector<int> stages;
    for (const auto& [id, chapter] : settings::Scene) {
        for (const auto& [position, stage] : chapter.raid)
            stages.push_back(stage);
    }
    return stages;
}

/// Opens every stage, and keeps the story from waiting for taps.
void winEverything(server::Role& role) {
    for (const int stage : campaignStages()) {
        const StageMap chapter = role.player().scene().at(settings::Raid.at(stage).sceneId);
        chapter.at(stage).setAssess(toInt(FightAssess::WinC));
    }
}

/// Up to six random heroes of about that level, so that battles are won and lost.
void fieldRandomHeroes(server::Role& role, int level) {
    for (const auto& [position, card] : role.lineup())
        card.setIsFit(false);
    role.player().lineupInfo().clear();
    const std::vector<ItemView> cards = role.bag(ItemType::Card).all();
    for (int position = 1; position <= kSideSlots; ++position) {
        const ItemView& card = cards[platform::random::between(0, std::ssize(cards) - 1)];
        if (card.isFit())
            continue;
        card.setIsFit(true);
        card.setLv(std::min(level, settings::CardExp.at(card.typeId()).last()));
        role.player().lineupInfo().set(position, card.slotIndex());
    }
    role.player().setStamina(role.player().maxStamina());
}

/// By slot: what the last harm left, of the heroes and of the last wave's enemies.
std::map<int, double> finalHp(const BattleReportView& report) {
    std::map<int, double> left;
    for (const WaveView& wave : report.waves().all()) {
        std::erase_if(left, [](const auto& entry) { return entry.first > kSideSlots; });
        for (const BoutView& bout : wave.all())
            for (const ActionGroupView& group : bout.all())
                for (const BattleActionView& action : group.all())
                    for (const auto& [slot, harm] : action.targets().entries())
                        left[slot] = harm.hp();
    }
    return left;
}

/// The mean of a slot's bars.
double shownHp(const Widget& slot, int bars) {
    const char* names[] = {"hp_line", "hp_line1", "hp_line2"};
    double sum = 0;
    for (int bar = 0; bar < bars; ++bar)
        sum += slot.at<engine::LoadingBar>(names[bar]).percent();
    return sum / bars;
}

class WholeBattles : public test::ClientTest, public testing::WithParamInterface<int> {};

TEST_P(WholeBattles, EndWithTheReportsHp) {
    const int shard = GetParam();
    // The outcome must not depend on the frame rate.
    const double frame = shard % 2 ? 1.0 / 30 : 1.0 / 9;
    play(format("seed %d\ninclude veteran", shard + 1));
    mGame.link().editRole(winEverything);
    const std::vector<int> stages = campaignStages();

    for (int round = 0; round < kBattlesPerShard; ++round) {
        const int stage =
            stages[(round * kShards + shard) * stages.size() / (kShards * kBattlesPerShard)];
        SCOPED_TRACE(stage);
        mGame.link().editRole(
            [&](server::Role& role) { fieldRandomHeroes(role, settings::Raid.at(stage).lv); });
        wait(0.1);
        ASSERT_TRUE(combat_mgr::combat(CombatType::Duplicate, stage));
        play("wait until state combat");
        for (double time = 0; layout_mgr::state() == "combat" && time < kLongestBattle;
             time += frame)
            mGame.step(frame);
        ASSERT_EQ(layout_mgr::state(), "result");

        const ui_combat::SlotRecords records = ui_combat::getCardGridInfo();
        const std::map<int, double> expected = finalHp(ui_combat::getCurrentVideo());
        ASSERT_FALSE(expected.empty());
        for (const auto& [number, hp] : expected) {
            const Widget& slot = layout_mgr::get<CUiCombat>().at(format("hero%d", number));
            // Three bars share 99 of the 100 percent.
            const int bars = records.at(number).hpCount;
            EXPECT_NEAR(shownHp(slot, bars), hp, bars == 3 ? 1 : 0) << "slot " << number;
            EXPECT_EQ(slot.isVisible(), hp > 0) << "slot " << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, WholeBattles, testing::Range(0, kShards));

} // namespace
} // namespace qz
