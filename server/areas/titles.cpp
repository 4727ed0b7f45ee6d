// Titles follow the player's record. Those that are not forever are also lost with it.
#include "rules/titles.h"

#include <algorithm>

#include "server/area.h"
#include "server/arena.h"
#include "server/friends.h"
#include "settings/scene_tables.h"

namespace qz::server {
namespace {

using settings::PlayerTitles;
using Levels = std::map<int, settings::TitleRow>;

/// What a veteran holds at least of each lasting title.
constexpr int kVeteranLevel = 5;

// Counts won boss stages, not chapters as such: a chapter with two of them would add two. Stage
// ids that have no row in the raid table are passed over.
int chaptersCleared(const PlayerView& player) {
    int cleared = 0;
    for (const StageMap& chapter : player.scene().all()) {
        for (const auto& [id, stage] : chapter.entries()) {
            const settings::RaidRow* row = settings::Raid.find(id);
            if (row && settings::RaidRule.at(row->rule).isBossRaid &&
                isWin(static_cast<FightAssess>(stage.assess())))
                ++cleared;
        }
    }
    return cleared;
}

/// What the levels of a track are measured by; 0 before the player has begun on it.
std::int64_t standing(const Role& role, TitleTrack track) {
    switch (track) {
    case TitleTrack::Vip:
        return role.player().vip();
    case TitleTrack::Stages:
        return chaptersCleared(role.player());
    case TitleTrack::Arena:
        return arenaRank(role);
    default:
        return titleProgress(track, role.player(), role.collection(),
                             static_cast<int>(friendIds(role).size()));
    }
}

// Row 1 names the track for all levels of a title, so each title needs a level 1.
int levelEarned(const Role& role, const Levels& levels) {
    const TitleTrack track = trackOf(levels.at(1));
    const std::int64_t reached = standing(role, track);
    // Zero means not begun, and must be caught here. On the arena track a smaller number is
    // better, so an unranked role's 0 would otherwise pass each condition.
    if (reached == 0)
        return 0;
    int earned = 0;
    // Levels come in rising order and the loop doesn't stop early, so the highest one that is met
    // wins. With arena conditions of 100, 50 and 10, rank 30 earns level 2.
    for (const auto& [level, row] : levels)
        if (track == TitleTrack::Arena ? reached <= row.condValue : reached >= row.condValue)
            earned = level;
    return earned;
}

/// The titles gained, raised or lost since the player was last told, with their levels now.
std::map<int, int> takeNews(const Role& role) {
    // Reading the news also marks it as told, so a second call with no change between returns
    // nothing.
    const NumberMap told(role.memory("titles"));
    std::map<int, int> news;
    for (const auto& [id, levels] : PlayerTitles) {
        const int level = role.player().titleInfo().get(id);
        if (level == told.get(id))
            continue;
        // A fall to a lower level that is still above 0 isn't news, but it is noted below.
        // Climbing back later is then reported again.
        if (level == 0 || level > told.get(id))
            news[id] = level;
        told.set(id, level);
    }
    return news;
}

void updateTitles(Role& role) {
    if (role.isBot())
        return;
    const NumberMap held = role.player().titleInfo();
    for (const auto& [id, levels] : PlayerTitles) {
        // A lasting title never drops below the level already held: held 5 and earned 3 stays 5.
        // For the others only the earned level counts.
        const int kept = levels.at(1).forever ? held.get(id) : 0;
        if (const int level = std::max(levelEarned(role, levels), kept); level > 0)
            held.set(id, level);
        else
            held.erase(id);
    }

    // For a role that has logged in before but is offline now, the news is left untaken, so that
    // reportAbsence finds it at the next login.
    if (role.loginTime() == 0) {
        takeNews(role); // what a role starts with is no news
    } else if (role.online()) {
        for (const auto& [id, level] : takeNews(role))
            role.send("SC_TitleChange", Value::table({{"id", id}, {"lv", level}}));
    }
}

void reportAbsence(Role& role) {
    const Value lost = Value::table();
    const Value gained = Value::table();
    for (const auto& [id, level] : takeNews(role)) {
        if (level == 0)
            lost.append(id);
        else
            gained.append(Value::table({{"id", id}, {"lv", level}}));
    }
    if (!lost.empty() || !gained.empty())
        role.send("SC_TitleUpdate", Value::table({{"removeIds", lost}, {"changeIds", gained}}));
}

// Only the record is written. The told levels stay behind, so the change shows up as news, and
// updateTitles can later raise these levels but not lower them.
void honourVeteran(Role& role) {
    for (const auto& [id, levels] : PlayerTitles)
        if (levels.at(1).forever)
            role.player().titleInfo().set(id, kVeteranLevel);
}

const AreaRegistration area({
    .name = "titles",
    .onVeteran = honourVeteran,
    .onLogin = reportAbsence,
    .onChange = updateTitles,
});

} // namespace
} // namespace qz::server
