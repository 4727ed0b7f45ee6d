// What the player has collected: the handbook's items, the card series and the titles.

#include "base/log.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "replies/netclient.h"
#include "rules/records/collection.h"
#include "settings/item_tables.h"
#include "settings/player_tables.h"
#include "settings/scene_tables.h"

#include <set>

namespace qz::netclient {
namespace {

// Explore scenes with ids from 1 to this one take part in the series.
constexpr int kExploreCount = 5;

/// The scenes of whose series no card is missing, which includes those that have no cards.
std::vector<int> findCompleteSeries() {
    // Works by exclusion: one missing card is enough to put its scene among the incomplete, and
    // what is left over is complete.
    const FlagMap owned = collection(HasItemType::Card);
    std::set<int> incomplete;
    for (const auto& [id, row] : settings::Item) {
        // A card without a rank is not in the handbook, so lacking it does not hold up a series.
        const bool inHandbook =
            row.itemClass == ItemType::Card && row.rankId != settings::kEmptyCell;
        if (inHandbook && !owned.get(id))
            incomplete.insert(row.scopeType);
    }

    std::vector<int> complete;
    for (const auto& [exploreId, explore] : settings::ExploreScene) {
        if (exploreId < 1 || exploreId > kExploreCount)
            continue;
        for (const auto& [position, sceneId] : explore.scene)
            if (!incomplete.contains(sceneId))
                complete.push_back(sceneId);
    }
    return complete;
}

// Replaces everything, so the completed series are computed anew and set without congratulations:
// they may have been complete for long.
void onSyncHasItem(const Value& msg) {
    setCollection(msg);
    completedSeries().clear();
    for (const int sceneId : findCompleteSeries())
        completedSeries().set(sceneId);
}

void onHasItemAdd(const Value& msg) {
    // Both fields serve as keys below, so a message that lacks a number in either is logged and
    // dropped before the collection is touched.
    if (!msg["type"].isNumber() || !msg["typeId"].isNumber()) {
        log::warn("SC_HasItemAdd names no item");
        return;
    }
    collection().at(msg["type"].asInt()).set(msg["typeId"].asInt());
    for (const int sceneId : findCompleteSeries()) {
        // Series already recorded are skipped, which limits the congratulation to those that this
        // item completed.
        if (completedSeries().get(sceneId))
            continue;
        // Recorded before the scene is looked up, so a scene without a row counts as complete too,
        // just without a message.
        completedSeries().set(sceneId);
        if (const settings::SceneRow* scene = settings::Scene.find(sceneId))
            message::show("", "恭喜你收集齐所有" + scene->name + "卡牌，获得先攻值加成", "ok");
    }
}

/// Null, with a log line, when the table has no such row.
const settings::TitleRow* findTitle(int id, int lv) {
    const auto* levels = settings::PlayerTitles.find(id);
    if (levels && levels->contains(lv))
        return &levels->at(lv);
    log::warn("the server named title %d, level %d, which has no row", id, lv);
    return nullptr;
}

void onTitleUpdate(const Value& msg) {
    // A removed title comes as a bare id without a level, so its name is taken from the row of
    // level 1. Titles without a row are left out of the text.
    std::string expired;
    for (const Value& id : msg["removeIds"].values())
        if (const settings::TitleRow* title = findTitle(id.asInt(), 1))
            expired += title->name + ' ';

    std::string gained;
    for (const Value& change : msg["changeIds"].values()) {
        const int lv = change["lv"].asInt();
        if (const settings::TitleRow* title = findTitle(change["id"].asInt(), lv))
            gained += format("%s %d级\n", title->name, lv);
    }

    // Both lists share one box when both have entries; when neither has, nothing is shown.
    if (!expired.empty() && !gained.empty())
        message::show("", format("称号过期：\n%s\n\n获得称号：\n%s", expired, gained), "ok");
    else if (!expired.empty())
        message::show("", format("称号过期：\n%s", expired), "ok");
    else if (!gained.empty())
        message::show("", format("获得称号：\n%s", gained), "ok");
}

// Level 0 stands for an expired title, and level 1 is then looked up for the name; level 3 is
// looked up as 3 and shown as a gain.
void onTitleChange(const Value& msg) {
    const int lv = msg["lv"].asInt();
    const bool hasExpired = lv == 0;
    const settings::TitleRow* title = findTitle(msg["id"].asInt(), hasExpired ? 1 : lv);
    if (!title)
        return;
    if (hasExpired)
        message::show("", "你的称号“" + title->name + "”已过期", "yes");
    else
        prompt::showTitlePrompt(*title, lv);
}

const Replies kReplies{
    {"SC_SyncHasItem", onSyncHasItem},
    {"SC_HasItemAdd", onHasItemAdd},
    {"SC_TitleUpdate", onTitleUpdate},
    {"SC_TitleChange", onTitleChange},
};

} // namespace
} // namespace qz::netclient
