/*
 * Shows the card heroes of the handbook by world and scene, with the speed bonus that complete
 * scenes give. Entering sorts the heroes and groups them by scene, then adds up the bonuses of the
 * worlds. Choosing a tab loads that world's scenes into mScenes, and the list draws one row for
 * each, looking up its heroes by scene id. Ownership is asked of CUiTitle at each draw and is not
 * stored here.
 */
#include "screens/activities/ui_ach_hero_icon.h"

#include <algorithm>

#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "rules/global.h"
#include "rules/heroes.h"
#include "screens/activities/explain_panel.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/items/bag_list.h"
#include "settings/scene_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiAchHeroIcon> kScreenClass("ui_ach_hero_icon.CUiAchHeroIcon");

// The position gives the world: tab 0 is world 1.
const std::vector<std::string> kWorldTabs{"scene_1", "scene_2", "scene_3", "scene_4", "scene_5"};
constexpr int kCells = 15;

/// A short series stands in one line; a longer one in two lines of cards at half their size.
void placeCell(Widget& face, int index, int seriesSize) {
    constexpr int kFullSizeColumns = 4;
    constexpr engine::Size kPitch{106, 128};
    constexpr float kAboveName = 11;
    // Five heroes are enough for the half-size layout, whose lines hold eight cards each, so 15
    // cells fit in two lines.
    const int lines = seriesSize > kFullSizeColumns ? 2 : 1;
    const int columns = kFullSizeColumns * lines;
    const float scale = 1 / static_cast<float>(lines);
    const auto column = static_cast<float>(index % columns);
    const auto line = static_cast<float>(index / columns);
    face.setScale(scale);
    // Cards are placed by their centres, with y growing upwards. The first of four stands at (53,
    // 75) in full size; the ninth of a longer series starts the second line at (26.5, 37.5) in
    // half size.
    face.setPosition({(column + 0.5F) * kPitch.width * scale,
                      kPitch.height - ((line + 0.5F) * kPitch.height - kAboveName) * scale});
}

// Equal heroes compare false both ways, so the stable sort leaves them in the handbook's order.
bool sortHeroFight(const settings::ItemRow* a, const settings::ItemRow* b) {
    if (a->quality != b->quality)
        return a->quality > b->quality;
    return cataloguePower(*a, 1) > cataloguePower(*b, 1);
}

std::vector<int> scenesOf(int world) {
    std::vector<int> scenes;
    for (const auto& [position, sceneId] : settings::ExploreScene.at(world).scene)
        scenes.push_back(sceneId);
    return scenes;
}

} // namespace

CUiAchHeroIcon::CUiAchHeroIcon(const std::string& layout)
    : CWidget(layout), mListView(bindList("list_view", "layouts/icon_hero_list.json", kRowSpacing,
                                          &CUiAchHeroIcon::onIconListEvent)),
      mExplain(loadExplanation(*this)) {
    for (int cell = 1; cell <= kCells; ++cell)
        onRowTap(mListView, format("face_%d", cell), &CUiAchHeroIcon::onTitleFaceInfo, cell);
    for (int tab = 0; tab < std::ssize(kWorldTabs); ++tab)
        onTap(kWorldTabs[static_cast<std::size_t>(tab)], &CUiAchHeroIcon::onType, tab);
    onTap("explain", &CUiAchHeroIcon::onExplain);
    onTap(mExplain.at("close_explain"), &CUiAchHeroIcon::onExplainClose);
}

void CUiAchHeroIcon::enter(const std::string&, const std::string& previous) {
    // Coming back from a hero's preview keeps the world that was open; any other way in rebuilds
    // the lists and starts at the first world.
    if (previous != "hero_info")
        onIconHeroInit();
}

void CUiAchHeroIcon::onIconHeroInit() {
    CUiTitle::Entries heroes = layout_mgr::get<CUiTitle>().entries(ItemType::Card);
    // Sorting before the split gives each scene's list its order without a sort of its own.
    std::ranges::stable_sort(heroes, sortHeroFight);
    mIconHerolist.clear();
    for (const settings::ItemRow* hero : heroes)
        mIconHerolist[hero->scopeType].push_back(hero);

    for (int world = 1; world <= std::ssize(kWorldTabs); ++world) {
        int bonus = 0;
        // An incomplete scene adds nothing: with complete scenes worth 10 and 5 and a third
        // unfinished, the label reads +15.
        for (const int sceneId : scenesOf(world))
            if (isComplete(sceneId))
                bonus += settings::Scene.at(sceneId).prizeSpeed;
        at(format("scene_%d.name", world)).setText(settings::ExploreScene.at(world).name);
        at(format("speed_%d.speed_pt", world)).setText(format("+%d", bonus));
    }
    // Comes last because drawing the rows reads the series grouped above.
    onSwitchType(0);
}

// A scene without heroes gets a shared empty list, so callers can hold a reference in either case
// and the map gains no entry from a lookup.
const CUiTitle::Entries& CUiAchHeroIcon::seriesOf(int sceneId) const {
    static const CUiTitle::Entries kNone;
    const auto found = mIconHerolist.find(sceneId);
    return found == mIconHerolist.end() ? kNone : found->second;
}

int CUiAchHeroIcon::countOwned(int sceneId) const {
    const CUiTitle& handbook = layout_mgr::get<CUiTitle>();
    return static_cast<int>(std::ranges::count_if(
        seriesOf(sceneId), [&](const settings::ItemRow* hero) { return handbook.isOwn(*hero); }));
}

// An empty series counts as complete, being 0 of 0.
bool CUiAchHeroIcon::isComplete(int sceneId) const {
    return countOwned(sceneId) == std::ssize(seriesOf(sceneId));
}

// The list stores the index on the slot, and asks only for rows that it has.
void CUiAchHeroIcon::onIconListEvent(Widget& slot, int) {
    onIconInfo(slot);
}

void CUiAchHeroIcon::onIconInfo(Widget& row) {
    // Holds as long as mScenes is the list that the rows were made from; onSwitchType replaces
    // both together.
    const int sceneId = mScenes.at(static_cast<std::size_t>(row.index()));
    const CUiTitle::Entries& series = seriesOf(sceneId);
    const auto size = static_cast<int>(series.size());
    row.at("name").setImage(global::sceneIdImage[sceneId]);
    row.at("hero_sum").setText(format("%d/%d", countOwned(sceneId), size));
    Widget& bonus = row.at("speed_pt");
    bonus.setText(format("+%d", settings::Scene.at(sceneId).prizeSpeed));
    bonus.setColor(
        common_fun::toColor(isComplete(sceneId) ? egame::Color::Green : egame::Color::Gray));

    for (int cell = 1; cell <= kCells; ++cell) {
        Widget& face = row.at(format("face_%d", cell));
        // Each draw sets all 15 faces, so a row last used for a longer series shows none of its
        // leftovers.
        face.setVisible(cell <= size);
        if (cell > size)
            continue;
        // Faces are named from 1, while placeCell counts from 0.
        placeCell(face, cell - 1, size);
        layout_mgr::get<CUiTitle>().drawCell(row, cell,
                                             *series[static_cast<std::size_t>(cell - 1)]);
    }
}

void CUiAchHeroIcon::onType(int tab) {
    onSwitchType(tab);
}

void CUiAchHeroIcon::onSwitchType(int tab) {
    selectTab(kWorldTabs, tab);
    mId = tab + 1;
    // Must be set before the list update, whose row drawing indexes mScenes.
    mScenes = scenesOf(mId);
    onHeroListUpdate();
}

void CUiAchHeroIcon::onHeroListUpdate() {
    mListView.initChildWithDataLength(static_cast<int>(mScenes.size()), true);
}

void CUiAchHeroIcon::onTitleFaceInfo(int index, int cell) {
    const CUiTitle::Entries& series = seriesOf(mScenes.at(static_cast<std::size_t>(index)));
    // A tap on `face_3` opens the third hero of the row's series. The name passed along is this
    // screen's, while enter looks for `hero_info` on the way back.
    hero_info::openPreview(series.at(static_cast<std::size_t>(cell - 1))->id, "ach_hero_icon");
}

void CUiAchHeroIcon::onExplain() {
    mExplain.at("content").setText(global::IconHeroExplain.text);
    mExplain.setVisible(true);
}

void CUiAchHeroIcon::onExplainClose() {
    mExplain.setVisible(false);
}

} // namespace qz
