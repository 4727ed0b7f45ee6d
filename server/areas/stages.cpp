// The battles of the campaign.
#include "rules/campaign.h"
#include "server/battles.h"

namespace qz::server {
namespace {

using settings::RaidRow;

StageView recordOf(const Role& role, const RaidRow& stage) {
    return role.player().scene().at(stage.sceneId).at(stage.id);
}

FightAssess bestGrade(const Role& role, const RaidRow& stage) {
    return static_cast<FightAssess>(recordOf(role, stage).assess());
}

/// Any stage of a chapter behind the front; at the front, those that follow a won one.
bool isOpen(const Role& role, const RaidRow& stage) {
    const auto& ladder = settings::Scene.at(stage.sceneId).raid;
    if (std::ranges::none_of(ladder, [&](const auto& rung) { return rung.second == stage.id; }))
        return false;
    int sceneId = common_fun::getBattleSpeed(role.player().scene().ensure()).value_or(0);
    if (sceneId == stage.sceneId)
        return stage.needRaid <= 0 || isWin(bestGrade(role, settings::Raid.at(stage.needRaid)));
    while (sceneId > 0 && sceneId != stage.sceneId)
        sceneId = settings::Scene.at(sceneId).needScene;
    return sceneId > 0;
}

void countAttempt(const Role& role, const RaidRow& stage) {
    const int attempts = recordOf(role, stage).dayTimes();
    if (settings::RaidRule.at(stage.rule).canLimit && stage.limitTimes > 0)
        expect(attempts < stage.limitTimes, "LimitReached");
    recordOf(role, stage).setDayTimes(attempts + 1);
}

Prize prizeOf(const settings::FixedPrize& fixed) {
    Prize prize{.money = fixed.money, .rmb = fixed.rmb};
    for (const auto& [id, count] : fixed.item)
        prize.items[id] += count;
    return prize;
}

/// Returns the grade that was the best before.
FightAssess keepBetterGrade(const Role& role, const RaidRow& stage, FightAssess grade) {
    const FightAssess best = bestGrade(role, stage);
    if (best == FightAssess{} || grade < best)
        recordOf(role, stage).setAssess(toInt(grade));
    return best;
}

/// Keeps the better grade, and gives the prizes for firsts. Returns them by message name.
std::vector<std::pair<const char*, Prize>> recordGrade(Role& role, const RaidRow& stage,
                                                       FightAssess grade) {
    const FightAssess best = keepBetterGrade(role, stage, grade);

    std::vector<std::pair<const char*, Prize>> firsts;
    if (isWin(grade) && !isWin(best) && settings::RaidRule.at(stage.rule).isBossRaid)
        firsts.emplace_back("SC_BattleFirstPassPrize",
                            prizeOf(settings::Scene.at(stage.sceneId).prize));
    if (grade == FightAssess::WinA && best != FightAssess::WinA)
        firsts.emplace_back("SC_BattleFirstThreePrize", prizeOf(stage.threePrize));
    for (const auto& [name, prize] : firsts)
        role.give(prize);
    return firsts;
}

void fightStage(Request& request, int id) {
    Role& role = request.role;
    const RaidRow* stage = settings::Raid.find(id);
    expect(stage != nullptr);
    expect(isOpen(role, *stage), "RaidLocked");
    countAttempt(role, *stage);
    role.payStamina(stage->stamina);

    const Outcome outcome = fightMonsters(role, stage->monster);
    const Spoils spoils = outcome.win ? grantSpoils(role, stage->prize) : Spoils{};
    const auto firsts = recordGrade(role, *stage, outcome.assess);

    holdBackLevel(role);
    request.reply("SyncBattleReport", reportOf(outcome, CombatType::Duplicate, id, spoils));
    for (const auto& [name, prize] : firsts)
        role.send(name, prize.singularMapForm());
}

void forgetAttempts(Role& role) {
    for (const StageMap& chapter : role.player().scene().all())
        for (const StageView& stage : chapter.all())
            stage.setDayTimes(0);
}

/// A veteran has won every stage up to the middle of the last world's third chapter, so that later
/// stages, and some stars, are still to be won.
constexpr int kVeteranFrontChapterFromEnd = 2;
constexpr int kVeteranFrontStage = 6;

/// Mostly three stars; a few stages were won with two or one, so that there is something to better.
FightAssess veteranGrade(const RaidRow& stage) {
    if (stage.id % 7 == 0)
        return FightAssess::WinC;
    if (stage.id % 4 == 0)
        return FightAssess::WinB;
    return FightAssess::WinA;
}

/// The chapters from the first, in the order in which they are played.
std::vector<const settings::SceneRow*> chaptersInOrder() {
    std::vector<const settings::SceneRow*> chapters;
    const auto first = std::ranges::find_if(
        settings::Scene, [](const auto& entry) { return entry.second.needScene <= 0; });
    const settings::SceneRow* chapter = first == settings::Scene.end() ? nullptr : &first->second;
    while (chapter && std::ranges::count(chapters, chapter) == 0) {
        chapters.push_back(chapter);
        chapter = settings::Scene.find(chapter->nextScene);
    }
    return chapters;
}

/// What the chapters' prizes once gave is already in the veteran's purse and bags, so the grades
/// are recorded alone.
void recordPlayedCampaign(Role& role) {
    const std::vector<const settings::SceneRow*> chapters = chaptersInOrder();
    const std::size_t front =
        chapters.size() - std::min<std::size_t>(chapters.size(), kVeteranFrontChapterFromEnd + 1);
    for (std::size_t index = 0; index <= front && index < chapters.size(); ++index) {
        for (const auto& [position, raidId] : chapters[index]->raid) {
            if (index == front && position >= kVeteranFrontStage)
                break;
            const RaidRow& stage = settings::Raid.at(raidId);
            keepBetterGrade(role, stage, veteranGrade(stage));
        }
    }
}

const BattleKind kind(CombatType::Duplicate, fightStage);
const AreaRegistration
    area({.name = "stages", .onVeteran = recordPlayedCampaign, .onNewDay = forgetAttempts});

} // namespace
} // namespace qz::server
