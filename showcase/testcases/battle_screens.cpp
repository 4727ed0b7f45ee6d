/*
 * Opens the combat and result screens on a sample battle. The combat case switches state, makes
 * the sample report current and hands it to the screen. The result case needs a current video, so
 * it runs the combat case first when there is none.
 */
#include "interface/layout_mgr.h"
#include "rules/initbattle.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/ui_combat.h"
#include "screens/battle/ui_result.h"
#include "showcase/testcases/cases.h"

namespace qz::showcase {
namespace {

constexpr int kHeroes = 6;
constexpr int kHeroLevel = 30;
constexpr int kHeroExp = 120;

/// Both screens are empty without a report, so they get the opening battle, as a won stage.
BattleReportView sampleReport() {
    const BattleReportView report(initbattle::InitBattle());
    report.setAssess(FightAssess::WinA);
    // Positions count from 1. Old and new level are equal, so the heroes gain experience without
    // rising a level.
    for (int position = 1; position <= kHeroes; ++position) {
        const ExpGainView gain = report.expInfo().at(position);
        gain.setExp(kHeroExp);
        gain.setOldLv(kHeroLevel);
        gain.setNewLv(kHeroLevel);
    }
    return report;
}

} // namespace

CaseScene test_ui_combat::test() {
    // The state is switched before its screen is fetched and filled.
    CaseScene scene = showState("combat");
    const BattleReportView report = sampleReport();
    combat_mgr::setCurrent(CombatType::Duplicate, report.id());
    layout_mgr::get<CUiCombat>().combat(report);
    return scene;
}

CaseScene test_ui_result::test() {
    if (!ui_combat::getCurrentVideo().exists())
        test_ui_combat::test();
    CaseScene scene = showState("result");
    layout_mgr::get<CUiResult>().updateInfo();
    return scene;
}

} // namespace qz::showcase
